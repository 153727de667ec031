/*
 * Plays clips and tweens on small objects and checks the chosen clip, the poses, the events and
 * the return to rest. The fixture writes one clip set and builds a beast whose Animator is steered
 * through parameters such as Speed and DoDie, while a ClipListener on the same object records the
 * events. Further tests load inherited, broken and shipped clip sets, and the tweens at the end
 * use objects of their own.
 */
#include "engine/Errors.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct ClipListener : Component {
    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        // Switches the object off from inside the event callback, while the Animator is still busy
        // with that frame.
        if (name == "Vanish") Owner().SetActive(false);
    }

    std::vector<std::string> heard;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Clips are tried from top to bottom, so idle, which has no condition, must stay last. A
        // plain list of values is spread evenly over the length: [0, 1, 0] in walk peaks at 0.2.
        // Track values are added to the resting position and rotation. Wings has no matching child
        // in the beast, and the clip must play regardless.
        WriteAsset("Animations/TestBeast.yaml", R"(
clips:
  die:
    when: DoDie
    length: 0.5
    loop: false
    events: {0.5: Dead}
    tracks: {Body: {rotation: {0: 0, 0.5: 90}, alpha: [1, 0.5]}, Stars: {visible: 1}, Wings: {y: 1}}
  hide: {when: DoHide, events: {0: Vanish, 0.01: Late}}
  walk:
    when: [Speed > 0, not DoSwim]
    length: 0.4
    events: {0: Left, 0.2: Right}
    tracks: {Body: {y: [0, 1, 0]}}
  idle: {})");
        beast = Make(R"(
Animator: {clips: Animations/TestBeast}
children:
  Body: {at: [0, 2], rotation: 10, SpriteRenderer: {}}
  Stars: {active: false})");
        animator = beast->Get<Animator>();
        listener = beast->Add<ClipListener>();
        body = beast->Find("Body");
    }

    Ref<Object> beast, body;
    Ref<Animator> animator;
    Ref<ClipListener> listener;
};

TEST_F(AnimationTest, TheFirstClipWhoseConditionsHoldPlays) {
    EXPECT_EQ(animator->Clip(), "idle");
    animator->SetFloat("Speed", 0.5f);
    // No frame runs in between, so the choice has to follow the parameters at once.
    EXPECT_EQ(animator->Clip(), "walk");
    animator->SetBool("DoSwim", true);
    EXPECT_EQ(animator->Clip(), "idle");
    animator->SetBool("DoDie", true);
    EXPECT_EQ(animator->Clip(), "die");
    beast->SetActive(false);
    // Deactivation resets the parameter, so a reused beast does not wake up dying.
    EXPECT_FALSE(animator->GetBool("DoDie"));
    EXPECT_EQ(animator->Clip(), "idle");
}

TEST_F(AnimationTest, ALoopFiresEveryEventOncePerTurnEvenInLongFrames) {
    animator->SetFloat("Speed", 1);
    Frames(10);
    // Ten frames of 0.02 seconds reach the peak at 0.2, where the track adds 1 to the resting
    // height of 2.
    EXPECT_NEAR(body->LocalPosition().y, 3, 1e-3f);
    // The next frame covers 0.02 * 25 = 0.5 seconds of the clip, from 0.2 to 0.7. That is more
    // than one turn of 0.4, and the events at 0.4 and 0.6 must each fire once.
    animator->speed = 25;
    Frames();
    EXPECT_THAT(listener->heard, ElementsAre("Left", "Right", "Left", "Right"));
}

TEST_F(AnimationTest, AClipThatEndsHoldsItsPoseAndLeavesNothingBehind) {
    animator->SetBool("DoDie", true);
    Seconds(2);
    // The event sits exactly at the clip's end of 0.5 and must fire once, not again while the pose
    // is held.
    EXPECT_THAT(listener->heard, ElementsAre("Dead"));
    // The rest angle of 10 plus the track's final 90.
    EXPECT_FLOAT_EQ(body->Rotation(), 100);
    EXPECT_FLOAT_EQ(body->Get<Renderer>()->fade, 0.5f);
    EXPECT_TRUE(beast->Find("Stars")->IsActive());

    animator->SetBool("DoDie", false);
    Seconds(1);
    // With the clip over, each part returns to its own values, and Stars is hidden again as the
    // template had it.
    EXPECT_FLOAT_EQ(body->Rotation(), 10);
    EXPECT_FLOAT_EQ(body->Get<Renderer>()->fade, 1);
    EXPECT_FALSE(beast->Find("Stars")->IsActive());
}

TEST_F(AnimationTest, AListenerMayDeactivateTheAnimator) {
    animator->SetBool("DoHide", true);
    Frames(3);
    // Late is due just 0.01 seconds after Vanish, but must not be heard once the object is off.
    EXPECT_THAT(listener->heard, ElementsAre("Vanish"));
}

TEST_F(AnimationTest, InheritedClipsKeepTheirPlacesAndNewOnesGoFirst) {
    WriteAsset("Animations/TestBird.yaml", "{extends: Animations/TestBeast, clips: {walk: {length: 3}, fly: {}}}");
    const std::vector<AnimationClip>& clips = ClipSet::Load("Animations/TestBird").Clips();
    ASSERT_EQ(clips.size(), 5u);
    EXPECT_EQ(clips[0].name, "fly");
    // The order is fly, die, hide, walk, idle, so index 3 is walk with its overridden length.
    EXPECT_EQ(clips[3].length, 3);
}

TEST_F(AnimationTest, BrokenClipsAreRefusedWithTheirLine) {
    for (const std::string clip : {"{length: 0}", "{when: Speed above 1}", "{events: {2: Late}}",
                                   "{tracks: {a: {spin: 1}}}", "{tracks: {a: {x: {0.5: 1, 0.2: 0}}}}"}) {
        // The clip is written on the second line, which is the one the error must name.
        WriteAsset("Animations/Broken.yaml", "clips:\n  a: " + clip);
        EXPECT_THAT([] { ClipSet::Load("Animations/Broken"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("Broken.yaml:2")))
            << clip;
    }
}

TEST_F(AnimationTest, EveryShippedClipLoads) {
    for (const std::string& path : AssetFiles::List("Animations", ".yaml")) EXPECT_NO_THROW(ClipSet::Load(path));
}

TEST_F(AnimationTest, ATweenWaitsEndsOnItsValueAndReverses) {
    const Ref<Object> object = Make("ScaleTween: {from: 1, to: 3, delay: 0.2, duration: 0.4, easing: Linear}");
    // Twenty frames are 0.4 seconds: 0.2 of delay, then half of the duration, so the scale is
    // midway between 1 and 3.
    Frames(20);
    EXPECT_NEAR(object->Scale().x, 2, 1e-3f);
    Seconds(1);
    EXPECT_EQ(object->Scale().x, 3);
    EXPECT_FALSE(object->Get<Tween>()->IsPlaying());
    object->Get<Tween>()->PlayReverse();
    Seconds(1);
    EXPECT_EQ(object->Scale().x, 1);
}

TEST_F(AnimationTest, OnlyARealTimeTweenPlaysDuringAPause) {
    const Ref<Object> paused = Make("RotationTween: {to: 40, duration: 0.4}");
    const Ref<Object> real =
        Make("RotationTween: {to: 40, duration: 0.4, easing: Linear, style: PingPong, realTime: true}");
    Time::SetScale(0);
    // In 0.7 seconds of real time the tween climbs to 40 in 0.4 and spends 0.3 on the way back,
    // which leaves 40 * 0.25 = 10.
    Frames(35);
    EXPECT_EQ(paused->Rotation(), 0);
    EXPECT_NEAR(real->Rotation(), 10, 1e-2f);
}

}  // namespace
