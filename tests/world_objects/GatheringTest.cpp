/*
 * Plays through gathering in a running level: picking plants, splitting logs, handling carcasses
 * and working a plot. Each test enters the level, puts its objects beside the player or finds the
 * level's own, starts an action and lets game time pass until it takes effect. Bag, stamina, tools
 * and the saved things are shared through singletons, so the steps within a test build on each
 * other. Tests that restart look their objects up again afterwards.
 */
#include "core/Constants.h"
#include "level/BasePlant.h"
#include "level/DayManager.h"
#include "world_objects/NatureTest.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"

namespace {

using Gathering = NatureTest;

TEST_F(Gathering, ATakenPlantStaysTakenOverASave) {
    EnterLevel();
    const int leaves = Held(Wuping::BigLeaf);
    Wupi("tag_3")->StartCaiji();
    // The yield arrives at the end of the action, between 1.4 and 1.6 seconds, not when it starts.
    Seconds(1.4f);
    EXPECT_EQ(Held(Wuping::BigLeaf), leaves);
    Seconds(0.2f);
    EXPECT_EQ(Held(Wuping::BigLeaf), leaves + 3);

    Save();
    Restart();
    const auto plant = Wupi("tag_3").As<BaseCaijiWupi>();
    // A taken plant is not removed: its object stays active and only the Crop child is hidden, so
    // a save must restore that state and not drop the plant.
    EXPECT_FALSE(plant->isCanCaiji);
    EXPECT_TRUE(plant->Owner().IsActive());
    EXPECT_FALSE(plant->Owner().Find("Crop")->IsActive());
}

TEST_F(Gathering, ARefusalCostsNothing) {
    assets.Write("Prefab/Stump.yaml", "{extends: Prefab/Grass/FireWood, BaseCaijiWupi: {needStoneAx: true}}");
    EnterLevel();
    const auto stump = Show<BaseCaijiWupi>("Stump");
    // Sets the stamina, tries once, and reports a refusal only if nothing began and not a point
    // was spent. Each call below meets one obstacle, which is cleared before the next, so a
    // refusal can be put down to its label.
    const auto refused = [&](float stamina) {
        Stamina() = stamina;
        stump->StartCaiji();
        return !stump->startCaiji && Stamina() == stamina;
    };
    EXPECT_TRUE(refused(70)) << "no axe";
    Tools().SetAxEnable();
    EXPECT_TRUE(refused(69)) << "tired";
    DayManager::instance->ReloadSaveData(DayPhase::Night, 0);
    EXPECT_TRUE(refused(70)) << "dark";
    DayManager::instance->ReloadSaveData(DayPhase::Day, 0);
    // Fills the bag up to one free unit, which still counts as full for this object; taking one
    // Shiban out leaves two free, and the attempt goes through.
    Bag().AddHandThing(Wuping::Shiban, Bag().Contents().Capacity() - Bag().Contents().Units() - 1);
    EXPECT_TRUE(refused(70)) << "full";
    Bag().RemoveHandThing(Wuping::Shiban, 1);

    EXPECT_FALSE(refused(70));
    // The action costs 60, yet 69 was refused above: the stamina required is higher than the
    // stamina spent.
    EXPECT_EQ(Stamina(), 10);
    EXPECT_EQ(Tools().ax->num, 92);
}

TEST_F(Gathering, AnObjectThatWasShownAsTakenCanBeUsedAgain) {
    assets.Write("Prefab/Shrinker.yaml", "BaseWupi: {hideChangeScale: true}");
    EnterLevel();
    for (const char* prefab : {"Shrinker", "Grass/FireWood", "Tree/FloorTree1", "Build/ThrowStone"}) {
        // Shown as taken, the object is inactive from the start. Showing the same object again as
        // present must undo that, whatever way its kind has of disappearing.
        const auto object = Show<BaseWupi>(prefab, PlaceParam::kTaken);
        EXPECT_FALSE(object->Owner().IsActive()) << prefab;
        object->BeHidden();
        object->BeShow({1, 0, 2}, -1.2f, "other", PlaceParam::kPresent, false);
        EXPECT_TRUE(object->Owner().IsActive()) << prefab;
        // A negative scale mirrors the object on the x axis only; y and z take the absolute value.
        EXPECT_EQ(object->Owner().Scale(), engine::Vec3(-1.2f, 1.2f, 1.2f)) << prefab;
    }
}

TEST_F(Gathering, ALogSplitsIntoFirewood) {
    EnterLevel();
    const auto log = Show<BaseFloorWupi>("Tree/FloorTree1");
    Tools().SetAxEnable();
    log->FenjieToMucai();
    Seconds(5.1f);
    EXPECT_EQ(Held(Wuping::FireWood), 5);
    EXPECT_EQ(Bag().CountFloorThingNum(Wuping::FloorTree, Player().Position()), 0);
}

TEST_F(Gathering, EveryCarcassIsSavedAndComesBack) {
    EnterLevel();
    PlaceSave place;
    for (const auto& [kind, prefab] : Constants::floorAnimal) {
        // Steps each carcass 3 units along, so that no two share a place.
        place.x += 3;
        engine::Instantiate<BaseFloorWupi>(prefab)->RebuildSaveData(place);
    }
    Save();
    Restart();
    std::vector<Wuping> restored, expected;
    for (const auto& thing : PlaceManager::instance->SavedThings())
        restored.push_back(thing.As<BaseFloorWupi>()->wupingName);
    for (const auto& [kind, prefab] : Constants::floorAnimal) expected.push_back(kind);
    // Compared without order, since only the set of kinds matters after loading.
    EXPECT_THAT(restored, testing::UnorderedElementsAreArray(expected));
}

TEST_F(Gathering, ARaidDuringButcheringFreesThePlayer) {
    EnterLevel();
    const auto boar = Show<BaseFloorWupi>("Animals/FloorPig");
    boar->SyncDoingFenjie();
    ASSERT_TRUE(Player().DoingSomething());
    std::string losses;
    // The carcass vanishes while the player is still at work on it, so the removal itself has to
    // end the action; otherwise the player would stay busy with a thing that is gone.
    boar->RemoveForAnimalAttack(losses);
    Frames(2);
    EXPECT_THAT(losses, testing::EndsWith("(1)"));
    EXPECT_TRUE(PlaceManager::instance->SavedThings().empty());
    EXPECT_FALSE(Player().DoingSomething());
}

TEST_F(Gathering, ThePartnerMovesACarcassOnlyWithASoundCommand) {
    EnterLevel();
    const auto boar = Show<BaseFloorWupi>("Animals/FloorPig");
    boar->ChangeYingdiThings("PickUp");
    // These cover an empty text, missing and partial coordinates, a non-number, a nan that a float
    // parser may accept, and an unknown verb. Each must leave the carcass picked up, still frozen
    // and hidden.
    for (const char* broken : {"", "PutDown", "PutDown|3", "PutDown|3,x", "PutDown|nan,1", "Drop|1,2"}) {
        boar->ChangeYingdiThings(broken);
        EXPECT_TRUE(boar->isFrozen && !boar->Owner().IsActive()) << broken;
    }
    boar->ChangeYingdiThings("PutDown|3.5,-2");
    EXPECT_TRUE(boar->Owner().IsActive());
    // The command carries x and z only; the height is 0.
    EXPECT_EQ(boar->Position(), engine::Vec3(3.5f, 0, -2));
}

TEST_F(Gathering, APlotIsDugSownSavedAndHarvested) {
    assets.Write("GameData/GameDataPlace1.txt", "1101,1,-11.5,0,-16.5\n");
    EnterLevel();
    // The plot is reached through the player's surroundings and dereferenced at once, so some
    // frames must pass first for it to be noticed. The same holds after the restart.
    Frames(3);
    Tools().SetWadiqiEnable();
    Player().Around().Plot()->DoWajue();
    Seconds(3.1f);
    Player().Around().Plot()->DoZhongzhi(Wuping::SeedShengcai);
    Seconds(1.1f);
    const PlacePlantParam sown = Player().Around().Plot()->GetPlacePlantParam();
    EXPECT_EQ(sown.status, Soil::kSown);

    Save();
    Restart();
    Frames(3);
    NituWupi& plot = *Player().Around().Plot();
    EXPECT_EQ(plot.GetPlacePlantParam(), sown);
    // Each pass clears the worms and then applies one day change. The bound of 20 makes a plot
    // that never ripens fail the checks below instead of hanging the test.
    for (int day = 0; day < 20 && !plot.CanHarvest(); ++day) {
        plot.KillWorms();
        plot.CheckDayNightChange();
    }
    plot.DoCaiji();
    Seconds(1.1f);
    EXPECT_EQ(Held(Wuping::Shengcai), 3);
    EXPECT_TRUE(plot.Owner().Find("PlantEndObj")->IsActive());
    EXPECT_TRUE(plot.Owner().Find("PlantWajueBtn")->IsActive());
}

}  // namespace
