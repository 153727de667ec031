/*
 * Checks falling ice crystals and the altar that collects them, both steered by one shared quest
 * stage. The fixture shows each prefab 30 units from the player, and a test moves him in and out,
 * because fields and buttons react to his entering. One test covers the rhythm of the drops, one a
 * single crystal that misses or strikes, and one the altar from stage 14 to 16. Delays are checked
 * just short of their end and again just after it.
 */
#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/nightmare/SaintShuiping.h"
#include "support/LevelTest.h"

namespace {

/// Aquarius on the Nightmare, shown away from the player, who walks in when a test says so.
class SaintIceTest : public LevelTest {
protected:
    void SetUp() override {
        EnterLevel(6);
        away = PeoplePlayer::instance->Position() + engine::Vec3(0, 0, 30);
    }

    engine::Ref<engine::Object> Show(std::string_view name) {
        // The name picks the prefab and is also handed to BeShow, so both must match. The two
        // frames let the newly shown object update before a test looks at it.
        const auto object = engine::Instantiate(fmt::format("Prefab/HideTask/Saint2/{}", name));
        object->Get<BaseWupi>()->BeShow(away, 1, name, PlaceParam::kPresent, false);
        Frames(2);
        return object;
    }

    void StandAt(engine::Vec3 at) {
        PeoplePlayer::instance->Owner().SetPosition(at);
        Frames(2);
    }
    // This is 25 units short of the shown object, about 5 from where he started.
    void StepOut() { StandAt(away + engine::Vec3(0, 0, -25)); }

    static int Crystals() {
        int count = 0;
        // Looks at root objects only, so a crystal parented under another object would not be
        // counted.
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots())
            if (root->Get<SaintShuipingBingjingEnity>()) ++count;
        return count;
    }

    static int Stage() { return quests::HideTaskManager::instance->GetTaskEnd(HideTask::SaintSeiya); }
    static void SetStage(int stage) { quests::HideTaskManager::instance->SetTaskToEnd(HideTask::SaintSeiya, stage); }
    static float Health() { return HealthManager::instance->GetTineng(TinengChange::HealthChange); }

    engine::Vec3 away{0};
};

TEST_F(SaintIceTest, TheFieldDropsACrystalAtOnceAndEveryThreeSecondsWhileHeStandsInItAtAnyStage) {
    SetStage(18);
    Show("GongShuipingTask");
    StandAt(away + engine::Vec3(4, 0, 4));
    EXPECT_EQ(Crystals(), 1) << "the first falls as he enters";
    // With the 0.3 seconds below this comes to 3.1, so the pair of checks brackets the
    // three-second interval.
    Seconds(2.8f);
    EXPECT_EQ(Crystals(), 1);
    Seconds(0.3f);
    EXPECT_EQ(Crystals(), 2);

    StepOut();
    // By now the first crystal is about 11 seconds old and the second about 8, which is why one is
    // left. Four seconds later the second is gone too.
    Seconds(8);
    EXPECT_EQ(Crystals(), 1) << "the first has landed and nothing new falls while he is out";
    Seconds(4);
    EXPECT_EQ(Crystals(), 0) << "those that missed melt where they land";
    StandAt(away);
    // The second crystal fell about 0.1 seconds before he left, so some 2.9 seconds of the
    // countdown remain: nothing at 2.5, one at 3.0. A countdown that ran on while he was out would
    // have dropped one sooner.
    Seconds(2.5f);
    EXPECT_EQ(Crystals(), 0) << "the countdown waited while he was out";
    Seconds(0.5f);
    EXPECT_EQ(Crystals(), 1);
}

TEST_F(SaintIceTest, ACrystalThatMissesLeavesNothingAndOneThatStrikesFreezesHimForThreeSeconds) {
    HandWupingManager& bag = *HandWupingManager::instance;
    const auto miss = engine::Instantiate<SaintShuipingBingjingEnity>("Prefab/HideTask/Saint2/BingjingObj");
    // Dropped from 2 units up at the far spot, 30 units from the player, so it cannot touch him.
    miss->SetBingjing(Wuping::Bingjing2, away + engine::Vec3(0, 2, 0));
    Seconds(2.1f);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::Bingjing2), 0);

    // Without the sword a freeze costs four health, with it one, at its end.
    struct Case {
        bool sword;
        float cost;
    };
    // The case without the sword has to come first, because the sword put on in the second case is
    // not taken off again.
    for (const Case& c : {Case{false, 4}, Case{true, 1}}) {
        if (c.sword) PeoplePlayer::instance->Exposed().PutOnSword();
        const engine::Vec3 at = PeoplePlayer::instance->Position();
        // Read afresh in each pass, so that the cost of the first freeze does not count in the
        // second.
        const float before = Health();
        const auto hit = engine::Instantiate<SaintShuipingBingjingEnity>("Prefab/HideTask/Saint2/BingjingObj");
        hit->SetBingjing(Wuping::Bingjing1, at + engine::Vec3(0, 1.5f, 0));
        Seconds(2);
        ASSERT_EQ(Crystals(), 1) << "it holds him";
        EXPECT_TRUE(hit->Owner().Find("Ice")->IsActiveSelf());
        EXPECT_FALSE(hit->Owner().Find("Crystal")->IsActiveSelf());
        // The test asks in the place of a second crystal: false while he is held, true once he has
        // thawed. AwayFromFrozen follows the true answer, before the next case drops its own
        // crystal.
        EXPECT_FALSE(PeoplePlayer::instance->GetFrozenTime()) << "a second crystal is refused";
        Seconds(3.2f);
        EXPECT_EQ(Crystals(), 0);
        EXPECT_EQ(Health(), before - c.cost) << (c.sword ? "with" : "without") << " the sword";
        EXPECT_TRUE(PeoplePlayer::instance->GetFrozenTime()) << "thawed";
        PeoplePlayer::instance->AwayFromFrozen(Wuping::Bingjing1);
    }
}

TEST_F(SaintIceTest, TheAltarTakesThreeCrystalsAtFourteenAndTheWornSwordAtFifteenAndThenOpensTheExit) {
    SetStage(14);
    const auto gate = Show("GongShuipingEnd");
    const auto altar = gate->Find("Altar")->Get<SaintShuipingShitai>();
    const engine::Vec3 at = altar->Owner().Position();
    const auto buttons = altar->Owner().Find("Buttons");
    const auto sword = altar->Owner().Find("Look/sword");
    StandAt(at + engine::Vec3(0, 0, -1.5f));
    ASSERT_TRUE(buttons->IsActiveSelf());

    HandWupingManager& bag = *HandWupingManager::instance;
    bag.AddHandThing(Wuping::Bingjing1, 1);
    bag.AddHandThing(Wuping::Bingjing2, 1);
    // The bag now holds three crystals, but the third kind is missing and the fourth does not
    // stand in for it. The altar must refuse without taking the two that would fit.
    bag.AddHandThing(Wuping::Bingjing4, 1);
    altar->PutTheShuipingShitai();
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "There are ice crystal patterns on the stone.";
    EXPECT_EQ(bag.GetHandThingNum(Wuping::Bingjing1), 1) << "nothing taken";
    bag.AddHandThing(Wuping::Bingjing3, 1);
    altar->PutTheShuipingShitai();
    EXPECT_FALSE(buttons->IsActiveSelf());
    EXPECT_EQ(bag.GetHandThingNum(Wuping::Bingjing3), 0);
    EXPECT_EQ(bag.GetHandThingNum(Wuping::Bingjing4), 1);
    // Pressing takes the crystals at once, but the stage rises only about two seconds later: still
    // 14 at 1.9, and 15 at 2.1.
    Seconds(1.9f);
    EXPECT_EQ(Stage(), 14);
    Seconds(0.2f);
    EXPECT_EQ(Stage(), 15);
    EXPECT_EQ(altar->Owner().Find("Look/pattern3")->Get<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_TRUE(sword->IsActiveSelf());
    EXPECT_LT(sword->Get<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_FALSE(buttons->IsActiveSelf()) << "shown again only when he comes back";

    // The buttons come up on entering, so he has to leave and walk up again before the next
    // offering.
    StepOut();
    StandAt(at + engine::Vec3(0, 0, -1.5f));
    ASSERT_TRUE(buttons->IsActiveSelf());
    PlaceManager::instance->SetHiddenQuestCount(50);
    altar->PutTheShuipingShitai();
    EXPECT_TRUE(buttons->IsActiveSelf()) << "a stone sword in the bag is not the worn one";
    PlaceManager::instance->SetHiddenQuestCount(99);
    PeoplePlayer::instance->Exposed().PutOnSword();
    altar->PutTheShuipingShitai();
    Seconds(2.1f);
    EXPECT_EQ(Stage(), 16);
    EXPECT_EQ(PlaceManager::instance->HiddenQuestCount(), 111);
    EXPECT_EQ(sword->Get<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_FALSE(gate->Find("Stones")->IsActiveSelf()) << "the exit opens";
    altar->PutTheShuipingShitai();
    EXPECT_EQ(Stage(), 16) << "nothing more at sixteen";

    // A gate streamed back in later shows the altar as it was left.
    const auto again = Show("GongShuipingEnd");
    EXPECT_TRUE(again->Find("Altar/Look/sword")->IsActiveSelf());
    EXPECT_EQ(again->Find("Altar/Look/pattern1")->Get<engine::SpriteRenderer>()->color.a, 1);
}

}  // namespace
