/*
 * Takes a breakable rock through its task: four strikes at stage 13 split it, move the stage to 14
 * and lay open a sword that can be taken once. The tests show the rock, set the stage, and strike
 * it through a monster's attack or by calling SetStoneBroken directly. Results are read from which
 * named parts of the rock are active, and from the stage, the player's health and the bag.
 * Positions hang on one point fixed in SetUp, and the helpers run frames after moving or showing
 * something so that the game can react before a check.
 */
#include <fmt/format.h>

#include "animals/predators/ZhuziHomeWupi.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/nightmare/SaintMojieTask.h"
#include "support/LevelTest.h"

namespace {

/// Capricorn's rock shown on the Nightmare away from the player, who walks up to it when a test says so.
class SaintSwordTest : public LevelTest {
protected:
    void SetUp() override {
        EnterLevel(6);
        // Fourteen units along z from where the player starts, so showing the rock does not
        // already bring the two together.
        away = PeoplePlayer::instance->Position() + engine::Vec3(0, 0, 14);
    }

    engine::Ref<SaintMojieTask> ShowRock() {
        const auto thing = engine::Instantiate("Prefab/HideTask/Saint2/GongMojieTask")->Get<SaintMojieTask>();
        thing->BeShow(away, 1, "GongMojieTask", PlaceParam::kPresent, false);
        Frames(2);
        return thing;
    }

    // The part must name an existing child of the rock, since the result of Find is used directly.
    bool Shown(const SaintMojieTask& rock, std::string_view part) const {
        return rock.Owner().Find(part)->IsActiveSelf();
    }

    /// Up to the rock's side from out of its reach, and back out.
    void WalkUpTo(engine::Vec3 at) {
        // The first move goes 20 units back, with frames run there, so that the second is a fresh
        // arrival even if the player already stood beside the rock.
        PeoplePlayer& player = *PeoplePlayer::instance;
        player.Owner().SetPosition(at + engine::Vec3(0, 0, -20));
        Frames(2);
        player.Owner().SetPosition(at + engine::Vec3(-1.2f, 0, 0));
        Frames(2);
    }
    void WalkAway() {
        PeoplePlayer::instance->Owner().SetPosition(away + engine::Vec3(0, 0, -20));
        Frames(2);
    }

    static int Stage() { return quests::HideTaskManager::instance->GetTaskEnd(HideTask::SaintSeiya); }
    static void SetStage(int stage) { quests::HideTaskManager::instance->SetTaskToEnd(HideTask::SaintSeiya, stage); }
    static int Count() { return PlaceManager::instance->HiddenQuestCount(); }
    static float Health() { return HealthManager::instance->GetTineng(TinengChange::HealthChange); }

    engine::Vec3 away{0};
};

TEST_F(SaintSwordTest, TheBambooMonstersStrikeCracksTheRockAndItsFourthAtThirteenSplitsIt) {
    const auto rock = ShowRock();
    // Set after the rock is shown, so the crack expected below depends on the stage at the time of
    // the strike.
    SetStage(13);
    // The monster's home stands 8 units to the side along x, and the 1.2 seconds give its strike
    // time to cross that gap.
    const auto home = engine::InstantiateAt("Prefab/Animals/ZhuziHome", away + engine::Vec3(-8, 0, 0));
    home->Get<ZhuziHomeWupi>()->AttackProduce(home->Position(), true);
    Seconds(1.2f);
    EXPECT_TRUE(Shown(*rock, "crack1")) << "a strike flying along x reaches it";
    EXPECT_FALSE(Shown(*rock, "crack2"));

    engine::InstantiateAt("Prefab/Build/BigBaozhaObj", away);
    Seconds(1.2f);
    EXPECT_TRUE(Shown(*rock, "whole")) << "blasts do nothing";
    EXPECT_FALSE(Shown(*rock, "crack2"));

    // With the monster's strike these make three, enough for the last crack but not for the split.
    // The next call is the fourth and moves the stage on.
    rock->SetStoneBroken();
    rock->SetStoneBroken();
    EXPECT_TRUE(Shown(*rock, "crack3"));
    EXPECT_EQ(Stage(), 13);
    rock->SetStoneBroken();
    EXPECT_EQ(Stage(), 14);
    EXPECT_FALSE(Shown(*rock, "whole"));
    EXPECT_TRUE(Shown(*rock, "sword"));
    EXPECT_FALSE(rock->Owner().Get<engine::CapsuleCollider>()->IsEnabled());
    EXPECT_TRUE(LookTextManager::instance->IsShowing()) << "It is broken.";
}

TEST_F(SaintSwordTest, StrikesBeforeItsStageCountAndSplitItAtItsNextShowingAtThirteen) {
    SetStage(12);
    const auto rock = ShowRock();
    // As many strikes as a split needs, but at stage 12 they are only counted, with nothing to see
    // on the rock.
    for (int i = 0; i < 4; ++i) rock->SetStoneBroken();
    EXPECT_TRUE(Shown(*rock, "whole"));
    EXPECT_FALSE(Shown(*rock, "crack1")) << "cracks only at its stage";
    EXPECT_EQ(Stage(), 12);

    SetStage(13);
    // No further strike is made: showing the rock again at stage 13 is enough to apply the four
    // already counted.
    rock->BeShow(away, 1, "GongMojieTask", PlaceParam::kPresent, false);
    EXPECT_EQ(Stage(), 14);
    EXPECT_TRUE(Shown(*rock, "sword"));
}

TEST_F(SaintSwordTest, TheWholeRockHurtsAndTheSplitOneGivesItsSwordOnceAndOnlyWithRoomInTheBag) {
    SetStage(13);
    const auto rock = ShowRock();
    const float before = Health();
    WalkUpTo(away);
    // Exactly one point, although frames go on running after the player arrives: the harm comes
    // once for the approach, not once a frame.
    EXPECT_EQ(Health(), before - 1);
    EXPECT_FALSE(Shown(*rock, "Buttons"));
    WalkAway();

    for (int i = 0; i < 4; ++i) rock->SetStoneBroken();
    const float split = Health();
    WalkUpTo(away);
    EXPECT_EQ(Health(), split) << "the split rock no longer hurts";
    // An assertion that ends the test here, because taking the sword below makes sense only once
    // the buttons are offered.
    ASSERT_TRUE(Shown(*rock, "Buttons"));

    HandWupingManager& bag = *HandWupingManager::instance;
    // The free units left in the bag. With a capacity of 20 and 5 units held, 15 leaves would fill
    // it exactly.
    const int room = bag.Contents().Capacity() - bag.Contents().Units();
    bag.AddHandThing(Wuping::BigLeaf, room);
    rock->GetTheSowrd();
    EXPECT_EQ(bag.GetHandThingNum(Wuping::StoneSword), 0);
    EXPECT_TRUE(Shown(*rock, "sword")) << "a full bag takes nothing";
    EXPECT_LT(Count(), 50);

    // Taking out the same number of leaves restores the room there was, so the second attempt
    // differs from the first only in that.
    bag.RemoveHandThing(Wuping::BigLeaf, room);
    rock->GetTheSowrd();
    EXPECT_EQ(bag.GetHandThingNum(Wuping::StoneSword), 1);
    EXPECT_EQ(Count(), 50);
    EXPECT_FALSE(Shown(*rock, "sword"));
    EXPECT_FALSE(Shown(*rock, "Buttons"));
    rock->GetTheSowrd();
    EXPECT_EQ(bag.GetHandThingNum(Wuping::StoneSword), 1) << "only once";

    // Leaving and coming back makes a new arrival, which must not bring the buttons back once the
    // sword is gone.
    WalkAway();
    WalkUpTo(away);
    EXPECT_FALSE(Shown(*rock, "Buttons"));
    rock->BeShow(away, 1, "GongMojieTask", PlaceParam::kPresent, false);
    EXPECT_FALSE(Shown(*rock, "whole"));
    EXPECT_FALSE(Shown(*rock, "sword"));
}

}  // namespace
