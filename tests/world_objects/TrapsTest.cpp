/*
 * Checks how traps catch, wear out and give up what they hold. A test restores a placed object
 * from a save record, drives it, and reads the live record back. For a trap, isEnd is 0 while it
 * waits, 1 once it has sprung, with or without a catch, and 2 when it is broken. Luck is fixed by
 * scripting the random draws just before the step that uses them, so the number and order of draws
 * matter. A put day below zero makes an object old from the start.
 */
#include "BuildingTest.h"
#include "drive/AnimalHomes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphics.h"
#include "persistence/PrefsUtil.h"
#include "world_objects/traps/BaseTrapWupi.h"
#include "world_objects/traps/DangerTrapWupi.h"
#include "world_objects/traps/StayTrapWupi.h"
#include "world_objects/traps/TrapShowManager.h"

namespace {

using enum Wuping;

class TrapsTest : public BuildingTest {
protected:
    /// Within the zone of the stone trap, which catches a mouse (30 in 100) or a hare, and far from the player.
    static constexpr engine::Vec3 kWoods{60, 0, 60};

    // Makes one decision with known luck: the draws are used up in the order given, the first for
    // the catch and, after a miss, a second for whether the trap springs empty.
    static void Decide(PreyTrapWupi& trap, std::initializer_list<double> draws) {
        engine::Random::Script(draws);
        trap.ThinkCatchSomeThing();
    }
};

TEST_F(TrapsTest, BaitDoublesTheChanceUpToAHalfAndIsSpentEitherWay) {
    EnterLevel();
    const auto trap = Restore<BaseTrapWupi>("Trap/StoneTrap", At(kWoods, Record("", 1, 1)));
    trap->ChangeYingdiThings("GiveYouer");
    // Bait would turn 30 into 60, but the cap is 50, so 55 misses. The following 0 leaves the trap
    // set for another try.
    Decide(*trap, {55, 0});
    // 45 would be a catch at 50, so this miss shows that the first try used up the bait and the
    // chance is 30 again.
    Decide(*trap, {45, 0});
    EXPECT_TRUE(trap->catchThings.empty());

    trap->ChangeYingdiThings("GiveYouer");
    Decide(*trap, {45});
    EXPECT_EQ(trap->GetPlaceSave()->saveData, "LaoshuObj:1");
    EXPECT_EQ(trap->GetPlaceSave()->isEnd, 1);
}

TEST_F(TrapsTest, ATrapThatSprangEmptyWaitsToBeSetAgainAndAnOldOneMayBreak) {
    EnterLevel();
    const auto trap = Restore<BaseTrapWupi>("Trap/StoneTrap", At(kWoods, Record("", 1, 1)));
    // 99 catches nothing and 71 springs the trap all the same, which leaves it at 1 with no catch.
    Decide(*trap, {99, 71});
    GoToDay(4);
    Decide(*trap, {});
    EXPECT_EQ(trap->GetPlaceSave()->isEnd, 1);

    // Collecting from a trap that sprang empty sets it again. Only then can its age count, and the
    // draw of 86 breaks it.
    trap->GetCatchThing();
    Decide(*trap, {86});
    EXPECT_EQ(trap->GetPlaceSave()->isEnd, 2);
    trap->HuishouBrokenTrap();
    EXPECT_EQ(Held(ShuLine), 1);
    EXPECT_TRUE(PlaceManager::instance->Traps().empty());
}

TEST_F(TrapsTest, NothingComesToALandTrapNearACamp) {
    EnterLevel();
    const auto trap = Restore<BaseTrapWupi>("Trap/StoneTrap", At(kWoods, Record("", 1, 1)));
    Restore("Build/Yingdi1", At(kWoods + engine::Vec3(14, 0, 0)));
    // Luck is left unscripted here. At 30 in 100, fifty misses in a row would come about twice in
    // a hundred million runs, so a trap still at 0 was kept from trying.
    for (int tries = 0; tries < 50; ++tries) trap->ThinkCatchSomeThing();
    EXPECT_EQ(trap->GetPlaceSave()->isEnd, 0);
}

TEST_F(TrapsTest, ABigAnimalIsCarriedAndTheRestOfTheCatchIsNotLost) {
    EnterLevel();
    const auto trap = Restore<BaseTrapWupi>(
        "Trap/BigAnimalTrap", At(Player().Position() + engine::Vec3(1, 0, 0), Record("DeerObj:1,TuziObj:1", 0, 1, 1)));
    // The deer goes into the player's arms and the hare into the bag, so one call empties a mixed
    // catch.
    trap->GetCatchThing();
    EXPECT_TRUE(Player().IfDoPickThing());
    EXPECT_EQ(Held(TuziObj), 1);
    EXPECT_TRUE(trap->catchThings.empty());
}

TEST_F(TrapsTest, AStayingTrapBreaksOfAgeOnlyOnceItIsEmptyAndItsCooldownIsOver) {
    EnterLevel();
    const auto full = Restore<StayTrapWupi>("Build/WannengTrap", Record("AngciFresh:1", -40, 0));
    const auto empty = Restore<StayTrapWupi>("Build/WannengTrap", Record("", -40, 0));
    // Both traps are equally old. The empty one still stands at 89 seconds and is broken at 91, so
    // the age check waits for a cooldown that ends in between.
    Seconds(89);
    EXPECT_EQ(empty->GetPlaceSave()->isEnd, 0);
    Seconds(2);
    EXPECT_EQ(empty->GetPlaceSave()->isEnd, 2);
    EXPECT_EQ(full->GetPlaceSave()->isEnd, 0);
}

TEST_F(TrapsTest, TheCatchDisplayListsOnlyTrapsThatStillHoldSomething) {
    Launch();
    PrefsUtil::SetShopThingStatus(ShopThing::TrapShowAnimal, 1);
    EnterLevel();
    const PlaceSave holding = Record("LaoshuObj:1", 1, 1, 1);
    const auto gone = Restore<BaseTrapWupi>("Trap/StoneTrap", holding);
    const auto kept =
        Restore<BaseTrapWupi>("Trap/StoneTrap", At(Player().Position() + engine::Vec3(40, 0, 0), holding));
    // The traps report in this order, which gives the first Catch1 and the second Catch2.
    gone->ThinkCatchSomeThing();
    kept->ThinkCatchSomeThing();
    Seconds(1);
    gone->GiveUpTrap();
    Seconds(3);

    const engine::Object& display = TrapShowManager::instance->Owner();
    EXPECT_FALSE(display.Find("Catch1")->IsActive());
    EXPECT_TRUE(display.Find("Catch2")->IsActive());
    EXPECT_EQ(display.Find("Catch2/DistanceText")->Get<engine::Text>()->text, "40m");
    // The entry also goes by itself after a while, though its trap still holds the mouse.
    Seconds(5);
    EXPECT_FALSE(display.Find("Catch2")->IsActive());
}

TEST_F(TrapsTest, AnUpgradedDangerTrapHoldsAWolfUntilItDiesOrBreaksFree) {
    EnterLevel();
    const engine::Vec3 place = Player().Position() + engine::Vec3(14, 0, 0);
    const auto trap = Restore<DangerTrapWupi>("Build/DangerTrap", At(place, Record("1", -30, 1)));
    const auto struggle = [&](double draw) {
        engine::Random::Script({draw});
        // Steps the trap alone until a struggle has cost it days. A held animal is needed, since
        // the loop ends only when lastPutDay moves.
        for (const int day = trap->GetPlaceSave()->lastPutDay; trap->GetPlaceSave()->lastPutDay == day;)
            trap->OnFrame();
    };

    const auto wolf = drive::PlaceAnimal("Prefab/Animals/WolfHome", place);
    Frames(3);
    ASSERT_TRUE(wolf->IsInDangerTrap());
    // Leaves the wolf 8 of its strength, which four struggles use up. A draw of 20 still holds it,
    // while the 19 further down sets the second wolf free.
    wolf->WoundInTrap(wolf->TrapStrength() - 8);
    for (int wounds = 0; wounds < 4; ++wounds) struggle(20);
    EXPECT_EQ(trap->GetPlaceSave()->saveData, "DieWolf");
    // Four struggles at two days each and seven more for the death: -30 - 8 - 7 = -45. The second
    // wolf's escape then brings it to -57.
    EXPECT_EQ(trap->GetPlaceSave()->lastPutDay, -30 - 4 * 2 - 7);
    trap->GetCatchDangerAnimal();
    EXPECT_TRUE(Player().IfDoPickThing());
    EXPECT_EQ(trap->GetPlaceSave()->saveData, "");

    const auto second = drive::PlaceAnimal("Prefab/Animals/WolfHome", place);
    Frames(3);
    ASSERT_TRUE(second->IsInDangerTrap());
    struggle(19);
    EXPECT_FALSE(second->IsInDangerTrap());
    EXPECT_EQ(trap->GetPlaceSave()->lastPutDay, -57);
}

TEST_F(TrapsTest, ADangerTrapLetsGoOfAnAnimalWhoseHomeIsStreamedOut) {
    EnterLevel();
    const engine::Vec3 place = Player().Position() + engine::Vec3(14, 0, 0);
    const auto trap = Restore<DangerTrapWupi>("Build/DangerTrap", At(place, Record("", 1, 1)));
    const auto wolf = drive::PlaceAnimal("Prefab/Animals/WolfHome", place);
    Frames(3);
    ASSERT_FALSE(trap->CheckCanCatchAnimal());
    wolf->BeHidden();
    Frames();
    EXPECT_TRUE(trap->CheckCanCatchAnimal());

    const auto second = drive::PlaceAnimal("Prefab/Animals/WolfHome", place);
    Frames(3);
    second->WoundInTrap(second->TrapStrength());
    Seconds(3.1f);
    ASSERT_TRUE(second->IsDead());
    second->BeHidden();
    Frames();
    // The dead wolf's home is gone, but the trap still shows the carcass, which can be collected
    // later.
    EXPECT_TRUE(trap->animalTarget->sprite);

    // Back from the pool as another wolf, it is none of the trap's business.
    second->Owner().Parent()->SetActive(true);
    second->BeActive(place + engine::Vec3(10, 0, 0));
    trap->GetCatchDangerAnimal();
    EXPECT_TRUE(Player().IfDoPickThing());
    EXPECT_TRUE(second->IsRunning());
}

TEST_F(TrapsTest, ABarrierPaysWithDaysForAPredatorThatRunsIntoIt) {
    EnterLevel();
    const engine::Vec3 place = Player().Position() + engine::Vec3(14, 0, 0);
    // Put down on day -41, the barrier has so few days left that the cost of one wolf ends it.
    const auto barrier = Restore("Build/Barrior", At(place, Record("0", -41, 1)));
    drive::PlaceAnimal("Prefab/Animals/WolfHome", place + engine::Vec3(0, 0, 0.7f));
    Frames(3);
    EXPECT_EQ(barrier->GetPlaceSave()->isEnd, 1);
}

}  // namespace
