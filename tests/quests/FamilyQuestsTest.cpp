/*
 * Plays steps of two linked quest lines, StrangeFish and Gouyu, on level 10 by showing a shrine or
 * a pool at chosen stages and calling its methods directly. Show sets both stages before it
 * creates the object, because what BeShow reveals depends on them. The tests then raise stages,
 * fill the bag and compare stage, bag and active children. The objects stand far out at kAway, so
 * a test that needs the player close by moves him there with StandAt.
 */
#include "animals/family/SefraFalsePlayer.h"
#include "animals/family/SefraPlayer.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"
#include "engine/scene/Scenes.h"
#include "level/CameraMove.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/family/HideTaskGhostFishAI.h"
#include "quests/family/HideTaskGhostFishEnity.h"
#include "quests/family/HideTaskGouyuShenkanWupi.h"
#include "quests/family/HideTaskShanjiaoChaEnity.h"
#include "support/LevelTest.h"

namespace {

constexpr int kFamily = 10;
/// Out at sea, away from everything of the map.
constexpr engine::Vec3 kAway{0, 0, 290};

class FamilyQuestsTest : public LevelTest {
protected:
    static quests::HideTaskManager& Quests() { return *quests::HideTaskManager::instance; }
    static HandWupingManager& Hand() { return *HandWupingManager::instance; }
    static int Fish() { return Quests().GetTaskEnd(HideTask::StrangeFish); }
    static int Beads() { return Quests().GetTaskEnd(HideTask::Gouyu); }
    static PeoplePlayer& Player() { return *PeoplePlayer::instance; }

    /// A shrine or a pool of its own, shown as the streamer shows it at the stages given.
    template <class Wupi>
    engine::Ref<Wupi> Show(std::string_view path, int fish, int beads) {
        // Stage 1 of these lines is only ever raised without a tip.
        Quests().SetTaskToEndNoTip(HideTask::StrangeFish, fish);
        Quests().SetTaskToEndNoTip(HideTask::Gouyu, beads);
        const auto thing = engine::Instantiate(path)->Get<Wupi>();
        thing->BeShow(kAway, 1, "probe", PlaceParam::kPresent, false);
        Frames(2);
        return thing;
    }
    engine::Ref<HideTaskGouyuShenkanWupi> Shrine(int fish, int beads) {
        return Show<HideTaskGouyuShenkanWupi>("Prefab/HideTask/Gouyu/HideTaskGouyuShenkan", fish, beads);
    }
    /// He stands there, and the view with him, as where he walked up to it.
    void StandAt(engine::Vec3 point) {
        // The camera moves by the same offset as the player, and that offset has to be taken
        // before he is moved. In the other order the difference would be zero and the view would
        // stay behind, away from the buttons and objects under test.
        CameraMove::instance->Owner().Translate(point - Player().Position());
        Player().Owner().SetPosition(point);
        Frames(2);
    }
};

TEST_F(FamilyQuestsTest, TheShrineTakesTheGogoksOnlyOnceTheFishIsFreeAndThenCallsTheWitch) {
    EnterLevel(kFamily);
    // StrangeFish at 11 is one short of the 12 the shrine waits for. The offering itself is
    // complete, three small and one big, so the stage alone is the reason it is refused, and a
    // refusal leaves the bag as it was.
    const auto shrine = Shrine(11, 3);
    Hand().AddHandThing(Wuping::GouyuSmall, 3);
    Hand().AddHandThing(Wuping::GouyuBig, 1);
    shrine->PutGouyuOnShenkan();
    EXPECT_EQ(Beads(), 3);
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::GouyuSmall), 3);

    Quests().SetTaskToEnd(HideTask::StrangeFish, 12);
    // With the fish line now at 12, the missing big one is the only thing left that can hold the
    // shrine back.
    Hand().RemoveHandThing(Wuping::GouyuBig, 1);
    shrine->PutGouyuOnShenkan();
    EXPECT_EQ(Beads(), 3) << "without the big one";

    Hand().AddHandThing(Wuping::GouyuBig, 1);
    shrine->PutGouyuOnShenkan();
    EXPECT_EQ(Beads(), 4);
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::GouyuSmall), 0);
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::GouyuBig), 0);
    EXPECT_TRUE(shrine->Owner().Find("Look/beads")->IsActiveSelf());
    const auto witch = shrine->Owner().Find("Haimonv");
    EXPECT_FALSE(witch->IsActiveSelf());
    // The witch does not come with the laying itself: she is still inactive right after it and has
    // to be there within 3.2 seconds.
    Seconds(3.2f);
    EXPECT_TRUE(witch->IsActiveSelf());
}

TEST_F(FamilyQuestsTest, TheWitchDrivesOffAListenerUntilTheSoundIsOffAndThenSendsTheFalseWife) {
    EnterLevel(kFamily);
    const auto shrine = Shrine(12, 4);
    const engine::Vec3 witch = shrine->Owner().Find("Haimonv")->Position();
    ASSERT_TRUE(shrine->Owner().Find("Haimonv")->IsActiveSelf()) << "shown at the laying's stage, she is there";
    HealthManager& health = *HealthManager::instance;
    // Gives the tili lost while he stands at a point, as a positive number. The level is read
    // before StandAt, so the two frames spent there count as well.
    const auto listen = [&](engine::Vec3 at, float seconds) {
        const float before = health.myTiliNum;
        StandAt(at);
        Seconds(seconds);
        return before - health.myTiliNum;
    };

    // The loss is about 10 for every two seconds: 2.1 seconds hold one such step, and 4.1 seconds
    // hold two and so cost about 20.
    EXPECT_NEAR(listen(witch + engine::Vec3(0, 0, -3), 2.1f), 10, 1) << "sound on";
    EXPECT_NEAR(listen(witch + engine::Vec3(0, 0, -3), 4.1f), 20, 2) << "every two seconds";
    EXPECT_NEAR(listen(witch + engine::Vec3(0.6f, 0, 0), 2.1f), 10, 1) << "even right beside her";
    EXPECT_EQ(Beads(), 4);

    PrefsUtil::SetSoundSetting(0);
    // With the sound off she takes nothing, but three units is still too far to move the quest.
    // Only the step to 0.6 units further down raises it from 4 to 5.
    EXPECT_LT(listen(witch + engine::Vec3(0, 0, -3), 3), 1) << "sound off, further than a step";
    EXPECT_EQ(Beads(), 4);
    StandAt(witch + engine::Vec3(0.6f, 0, 0));
    Frames(2);
    EXPECT_EQ(Beads(), 5);
    // The false wife is not there yet at the moment the stage changes. She arrives within the next
    // 7.2 seconds, and by then the witch has gone.
    EXPECT_FALSE(SefraFalsePlayer::instance);
    Seconds(7.2f);
    EXPECT_TRUE(SefraFalsePlayer::instance);
    EXPECT_FALSE(shrine->Owner().Find("Haimonv")->IsActiveSelf());
}

TEST_F(FamilyQuestsTest, OnlyTheSonBreaksTheTridentsSeal) {
    EnterLevel(kFamily);
    const auto shrine = Shrine(12, 6);
    const auto trident = shrine->Owner().Find("ShanjiaoCha")->Get<HideTaskShanjiaoChaEnity>();
    ASSERT_TRUE(trident->Owner().IsActiveSelf());
    // While the seal holds, taking the trident changes neither the stage nor the trident. The same
    // call succeeds further down, once the son's touch has moved the stage from 6 to 7.
    trident->GetShanjiaoChaUp();
    EXPECT_EQ(Beads(), 6);
    EXPECT_TRUE(trident->Owner().IsActiveSelf());

    // The tag and a collider are all that stands for the son here. OnTriggerEnter is called by
    // hand, so no physics step has to report the contact.
    const auto son = engine::Object::Create("Son");
    son->tag = Tags::PlayerTovi;
    const auto touch = son->Add<engine::SphereCollider>();
    trident->OnTriggerEnter(*touch);
    EXPECT_EQ(Beads(), 7);
    EXPECT_FALSE(trident->Owner().Find("Look/seal")->IsActiveSelf());
    trident->GetShanjiaoChaUp();
    EXPECT_EQ(Beads(), 8);
    EXPECT_FALSE(trident->Owner().IsActiveSelf());

    // Shown again later, the shrine has nothing more to give.
    shrine->BeShow(kAway, 1, "probe", PlaceParam::kPresent, false);
    EXPECT_FALSE(trident->Owner().IsActiveSelf());
    EXPECT_FALSE(shrine->Owner().Find("Haimonv")->IsActiveSelf());
}

TEST_F(FamilyQuestsTest, TheWifesOfferOfTheBoyRisesAboveTheShrinesButtonWhereverSheStands) {
    EnterLevel(kFamily);
    const auto shrine = Shrine(11, 3);
    // The family comes in carrying the boy.
    Seconds(2.1f);
    const engine::Object& shrineButton = *shrine->Owner().Find("PutGouyuToShenkanBtn");
    const engine::Object& boyButton = *SefraPlayer::instance->Owner().Find("HungToviBtn");
    const engine::View view;
    // Where her button, 2.4 over her feet, would lie on the shrine's.
    const engine::Vec3 row = shrineButton.Position() - shrine->Position();
    // Her button at 2.4 over this point has a height plus depth of 2.4 + (row.y + row.z - 2.4) =
    // row.y + row.z from the shrine, the same sum as the shrine's own button, and the same x. That
    // is meant to make the two meet in the flattened view, although they differ in space.
    const engine::Vec3 onTheShrine = shrine->Position() + engine::Vec3(row.x, 0, row.y + row.z - 2.4f);
    // Beside her, so that she offers the boy: once nearer to him than the shrine, once farther.
    for (const engine::Vec3 him : {engine::Vec3(0.9f, 0, 0.3f), engine::Vec3(-0.4f, 0, 0.9f)}) {
        StandAt(onTheShrine + him);
        // She is put back before each frame so that her own movement cannot carry her off the spot
        // while the buttons settle over fifty frames.
        for (int frame = 0; frame < 50; ++frame) {
            SefraPlayer::instance->Owner().SetPosition(onTheShrine);
            Frames();
        }
        // Both buttons must be on offer at the same time, otherwise the checks on their distance
        // would say nothing.
        ASSERT_TRUE(shrineButton.IsActive() && boyButton.IsActive());
        EXPECT_NEAR(view.Flatten(shrineButton.Position() - shrine->Position()).y, view.Flatten(row).y, 0.01f)
            << "the shrine's button keeps its place";
        // The larger of the two differences decides, so buttons side by side pass as well as
        // stacked ones: a gap of (0.2, 1.0) counts as 1.0 and is enough, while (0.5, 0.5) is not.
        const engine::Vec2 apart = glm::abs(view.Flatten(boyButton.Position() - shrineButton.Position()));
        EXPECT_GT(std::max(apart.x, apart.y), 0.9f) << "faces apart";
        for (const engine::Object* button : {&shrineButton, &boyButton}) {
            // A press at the middle of a button must reach that very button. If the other one lay
            // over it, PressedAt would give a different object.
            EXPECT_EQ(PressedAt(*button), button) << button->name << " covered";
        }
    }
}

TEST_F(FamilyQuestsTest, ThePoolShowsWhatTheStageLeaves) {
    EnterLevel(kFamily);
    const auto pool = Show<HideTaskGhostFishEnity>("Prefab/HideTask/StrangeFish/HideTaskGhostFish", 9, 0);
    const auto fish = pool->Owner().Find("GhostFish"), gouyu = pool->Owner().Find("BigGouyu");
    EXPECT_FALSE(fish->IsActiveSelf());
    pool->LetNormalFishGo();
    EXPECT_EQ(Fish(), 9) << "not yet fed";

    // Stage 10 is the only one tried here from which the fish can be let go: the same call at 9
    // did nothing.
    Quests().SetTaskToEnd(HideTask::StrangeFish, 10);
    pool->LetNormalFishGo();
    EXPECT_EQ(Fish(), 11) << "with nothing of the fish's in the bag";
    EXPECT_FALSE(gouyu->IsActiveSelf());
    Seconds(3.2f);
    EXPECT_TRUE(gouyu->IsActiveSelf());

    // Shown anew at stage 11, the pool has the big gouyu out at once, without the wait that
    // followed the release. At 12 the whole pool hides itself.
    pool->BeShow(kAway, 1, "probe", PlaceParam::kPresent, false);
    EXPECT_TRUE(gouyu->IsActiveSelf());
    EXPECT_FALSE(fish->IsActiveSelf());
    Quests().SetTaskToEnd(HideTask::StrangeFish, 12);
    pool->BeShow(kAway, 1, "probe", PlaceParam::kPresent, false);
    EXPECT_FALSE(pool->Owner().IsActiveSelf());
}

TEST_F(FamilyQuestsTest, TheCaughtStrangeFishEatsTheFatFishHeldButStopsShortOfSated) {
    EnterLevel(kFamily);
    const auto pool = Show<HideTaskGhostFishEnity>("Prefab/HideTask/StrangeFish/HideTaskGhostFish", 1, 0);
    const auto fish = pool->Owner().Find("GhostFish")->Get<HideTaskGhostFishAI>();
    Hand().AddHandThing(Wuping::FeiyuFresh, 8);
    fish->BeCatch();
    EXPECT_EQ(Fish(), 1) << "before its stage it slips the hook";
    EXPECT_TRUE(fish->Owner().IsActiveSelf());

    Quests().SetTaskToEnd(HideTask::StrangeFish, 2);
    // The stage was raised after the pool had been shown, so it is shown again to bring the fish
    // in line with stage 2 before the next catch.
    pool->BeShow(kAway, 1, "probe", PlaceParam::kPresent, false);
    Hand().AddHandThing(Wuping::GrayHungryStrangeFish, 1);
    fish->BeCatch();
    // If each of the eight fish held raised the stage by one, 2 would become 10. The catch stops
    // at 9, one short of the stage that allows the release, and still uses up all eight.
    EXPECT_EQ(Fish(), 9);
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::FeiyuFresh), 0);
    // The gray hungry fish in the bag is exchanged, one for one, for the HungryStrangeFish checked
    // next.
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::GrayHungryStrangeFish), 0);
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::HungryStrangeFish), 1);
    EXPECT_FALSE(fish->Owner().IsActiveSelf());
}

}  // namespace
