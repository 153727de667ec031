/*
 * Places strikes around the player and runs the bamboo shoots that come with the strikes on his
 * left. The area chooses the points, while SaintDangerArea is handed the stage and the intervals
 * through the constructor. A shoot then lives by itself through three countdowns used up one after
 * another, waiting, growing and staying, and destroys itself at the end of the last.
 */
#include "quests/nightmare/SaintSheshouTaskProduce.h"

#include "core/GameEnums.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr int kSheshouStage = 12;
constexpr float kAheadEvery = 0.4f;
constexpr float kBehindEvery = 1;
constexpr float kBehindFirst = 1;
constexpr float kNearest = 1, kFarthest = 3.5f;
constexpr float kShootScale = 0.1f;
constexpr float kShortestGrowth = 0.75f, kLongestGrowth = 1.5f;
constexpr float kShortestStay = 7, kLongestStay = 9;
constexpr std::string_view kShootTemplate = "Prefab/HideTask/Saint2/SheshouTaskZhushun";

/// A point `from` to `to` from the player along both x and z.
engine::Vec3 Around(engine::Vec3 at, float from, float to) {
    const float x = at.x + engine::Random::Range(from, to);
    return {x, 0, at.z + engine::Random::Range(from, to)};
}

}  // namespace

// The danger area

SaintSheshouTaskProduce::SaintSheshouTaskProduce()
    : SaintDangerArea(kSheshouStage, kAheadEvery, kBehindEvery, kBehindFirst) {}

void SaintSheshouTaskProduce::StrikeRight(engine::Vec3 at) {
    Strike(Around(at, kNearest, kFarthest));
}

void SaintSheshouTaskProduce::StrikeLeft(engine::Vec3 at) {
    // Negating the bounds also swaps them, so the lower one still comes first: both offsets fall
    // between -3.5 and -1.
    Strike(Around(at, -kFarthest, -kNearest));
    const auto shoot = engine::Instantiate(kShootTemplate);
    shoot->SetScale(kShootScale);
    const float x = at.x + engine::Random::Range(-1.f, 3.f);
    shoot->SetPosition({x, 0, at.z + engine::Random::Range(-3.f, 3.f)});
}

// A bamboo shoot

void SaintSheshouZhushunEnity::Bind(engine::Fields& field) {
    field("waitTime", waitTime);
}

void SaintSheshouZhushunEnity::OnBound() {
    hitBody = Owner().Get<engine::CapsuleCollider>();
    zhushunAudio = Owner().Get<engine::AudioSource>();
    hitBody->SetEnabled(false);
    growTime = engine::Random::Range(kShortestGrowth, kLongestGrowth);
    // Kept because growTime is used up by growing: shrinking takes the same time at the same rate.
    // A shoot that grows for 1.2 s goes from scale 0.1 to about 1.3, and the last 1.2 s of its
    // stay bring it back to about 0.1.
    downTime = growTime;
    stayTime = engine::Random::Range(kShortestStay, kLongestStay);
}

void SaintSheshouZhushunEnity::OnFrame() {
    const float step = engine::Time::Delta();
    if (waitTime > 0) {
        waitTime -= step;
        if (waitTime <= 0) {
            hitBody->SetEnabled(true);
            SoundUtil::Play(zhushunAudio);
        }
    } else if (growTime > 0) {
        Owner().SetScale(Owner().Scale().x + step);
        growTime -= step;
    } else if (stayTime > 0) {
        stayTime -= step;
        if (stayTime < downTime) Owner().SetScale(std::max(Owner().Scale().x - step, 0.f));
        if (stayTime <= 0) Owner().Destroy();
    }
}

void SaintSheshouZhushunEnity::OnCollisionEnter(engine::Collider& other) {
    // The collider stays on after the growth, but touching a grown shoot does no harm here.
    if (growTime > 0 && other.HasTag(Tags::Player)) PeoplePlayer::instance->ToBeHurt(Animals::Zhuziguai);
}
