/*
 * Checks that a partner's copy of a placed thing can be kept equal to the host's by text commands
 * alone. The fixture routes each command the original sends straight into the copy and records it.
 * A test acts on the original, then calls Sent, which compares the two records and hands over the
 * commands since the last call. The copy is kept from acting on its own, so a missing or wrong
 * command shows up as a difference.
 */
#include "BuildingTest.h"
#include "drive/AnimalHomes.h"
#include "engine/physics/Collider.h"
#include "level/WeatherManager.h"
#include "online/CommandOutbox.h"
#include "world_objects/building/BarriorWupi.h"
#include "world_objects/building/BoatWupi.h"
#include "world_objects/building/GuolvqiWupi.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/fire/FireWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"
#include "world_objects/traps/BaseTrapWupi.h"
#include "world_objects/traps/DangerTrapWupi.h"

namespace {

using testing::ElementsAre;
using enum Wuping;

/// A host's placed thing, and a copy of it that learns of everything only through the commands that the thing sends.
class PartnerCopy : public BuildingTest {
protected:
    PartnerCopy() {
        EnterLevel();
        OnlineConstants::OnlineType = OnlineConstants::kHost;
        commandOutbox = [this](std::string_view tag, std::string_view command) {
            // A command under another tag, such as one from the copy itself, fails here.
            EXPECT_EQ(tag, original->nameTag);
            sent.emplace_back(command);
            copy->ChangeYingdiThings(command);
        };
    }
    // The outbox outlives the fixture and its function captures `this`, so it is cleared before
    // the members it uses are destroyed.
    ~PartnerCopy() override { commandOutbox = nullptr; }

    template <class T = BaseWupi>
    engine::Ref<T> Share(std::string_view prefab, PlaceSave record = {}) {
        const auto thing = Restore<T>(prefab, record);
        // Set before the copy exists, since a command sent from here on is checked against the
        // original's tag.
        original = thing;
        copy = engine::Instantiate<BaseWupi>("Prefab/" + std::string(prefab));
        copy->RebuildSaveDataWithNameTag("copy", thing->GetPlaceSave().value());
        // Without its own updates the copy cannot burn down, fill or wear by itself, and without
        // colliders it cannot meet the player, animals or the original.
        copy->SetEnabled(false);
        for (const auto& collider : copy->Owner().GetAllInChildren<engine::Collider>()) collider->SetEnabled(false);
        return thing;
    }

    /// The commands since it was last asked, which must have brought the copy up to date.
    std::vector<std::string> Sent() {
        EXPECT_EQ(copy->GetPlaceSave(), original->GetPlaceSave());
        // Emptying the list on each call lets a test check one stretch of play at a time.
        return std::exchange(sent, {});
    }

    // Carries out the putting down without the player's input: the original becomes movable, is
    // set in place, is unfrozen by hand and then confirmed.
    void PutDownAt(engine::Vec3 pos) {
        original->ReadyToPut();
        original->Owner().SetPosition(pos);
        original->isFrozen = false;
        original->SureToPut();
    }

    engine::Ref<BaseWupi> original, copy;
    std::vector<std::string> sent;
};

TEST_F(PartnerCopy, OfACampGetsTheStorageWhenThePanelCloses) {
    StoreWupingManager& panel = *StoreWupingManager::instance;
    panel.OpenStoreList(Share<BaseYingdiWupi>("Build/Yingdi1", Record("FireWood:2")));
    panel.StoreSomeThing(FishMeatFresh);
    panel.CloseStoreList();
    // Storing sends nothing by itself; closing sends the whole contents once, not the difference.
    EXPECT_THAT(Sent(), ElementsAre("FireWood:2,FishMeatFresh:1"));
}

TEST_F(PartnerCopy, OfAFireIsFedShelteredAndGoesOut) {
    const auto fire = Share<FireWupi>("Build/Fire", Record("100,0"));
    Bag().AddHandThing(FireWood, 2);
    Bag().AddHandThing(HardLittleWood, 2);
    Bag().AddHandThing(BigLeaf, 4);
    fire->ToBigFire();
    fire->ToBigFire();
    fire->UpdateFire();
    // Each feeding sends its own value, and the shelter is announced by name.
    EXPECT_THAT(Sent(), ElementsAre("1.75", "2.5", "UpdateFire"));

    fire->lifeTime = 0;
    Frames();
    EXPECT_THAT(Sent(), ElementsAre("0"));
}

TEST_F(PartnerCopy, OfAContainerFillsAndOfAFilterWearsOut) {
    Share("Box/BambooBox", Record("7.5"));
    WeatherManager::instance->level = 3;
    Seconds(10.1f);
    // The new total is sent, not the 3 that were added, so a repeated command could not count
    // twice.
    EXPECT_THAT(Sent(), ElementsAre("10.5"));

    const auto filter = Share<GuolvqiWupi>("Build/Guolvqi", Record("32"));
    filter->SetFire(true);
    // Switching on and off makes one use, which sends one command.
    filter->SetFire(false);
    EXPECT_THAT(Sent(), ElementsAre("33"));
}

TEST_F(PartnerCopy, OfABarrierIsReinforcedMovedAndBroken) {
    const auto barrier = Share<BarriorWupi>("Build/Barrior", Record("0", -58, 1));
    Bag().AddHandThing(Teeth, 2);
    barrier->UpdateBarr();
    barrier->StartPick();
    EXPECT_FALSE(copy->Owner().IsActive());
    PutDownAt({4.5f, 0, -30});
    EXPECT_THAT(Sent(), ElementsAre("UpdateBarr", "PickUp", "PutDown|4.5,-30"));

    drive::PlaceAnimal("Prefab/Animals/WolfHome", {4.5f, 0, -29.3f});
    Frames(3);
    // The wolf home stands 0.7 from the barrier, so an attack follows within three frames. Its
    // force varies: the number sent lies 4 or 5 below the -58 of the record.
    EXPECT_THAT(Sent(), ElementsAre(testing::AnyOf("-62", "-63")));
    EXPECT_EQ(copy->GetPlaceSave()->isEnd, 1);
}

TEST_F(PartnerCopy, OfACarcassIsCarried) {
    Share("Animals/FloorPig")->StartPick();
    EXPECT_THAT(Sent(), ElementsAre("PickUp"));
    PutDownAt({-3, 0, 0.25f});
    EXPECT_THAT(Sent(), ElementsAre("PutDown|-3,0.25"));
}

TEST_F(PartnerCopy, OfABoatSailsAndIsWrecked) {
    const auto boat = Share<BoatWupi>("Build/SeaBoat", Record("", -35, 1));
    Player().Owner().SetPosition({2, 0, -0.1f});
    boat->StartMoveBoat();
    boat->OpenFang();
    // The command carries the player's x and z, and -0.1 arrives as a plain 0.
    EXPECT_THAT(Sent(), ElementsAre("StartMoveBoat|2,0", "OpenFang"));
    EXPECT_NE(copy->Get<BoatWupi>()->GetSpeedX(), 0);

    boat->BoatFollowPeople({9, 0, 1});
    boat->BeHurtByAnimal(8);
    // One blow of 8 wrecks the boat, and the order matters: the damage first, then the sail, and
    // last the end of the voyage with the place where it stopped.
    EXPECT_THAT(Sent(), ElementsAre("8", "CloseFang", "EndMoveBoat|9,1"));
    EXPECT_FALSE(copy->Get<BoatWupi>()->boating);
}

TEST_F(PartnerCopy, OfATrapIsBaitedCatchesAndIsEmptied) {
    const auto trap = Share<BaseTrapWupi>("Trap/StoneTrap", Record("", 0, 1));
    Bag().AddHandThing(SeedYumi, 1);
    trap->GiveYouer();
    // Fixes the roll that decides the catch. Which animal it is stays open, so the check below
    // looks only at the count.
    engine::Random::Script({0});
    trap->ThinkCatchSomeThing();
    EXPECT_THAT(Sent(), ElementsAre("GiveYouer", testing::EndsWith(":1")));

    trap->GetCatchThing();
    // The second call finds the trap already emptied and sends a different command.
    trap->GetCatchThing();
    EXPECT_THAT(Sent(), ElementsAre("ClearCatchThing", "NothingInTrap"));
}

TEST_F(PartnerCopy, OfADangerTrapFollowsAKill) {
    const auto trap = Share<DangerTrapWupi>("Build/DangerTrap", Record("", 1, 1));
    Bag().AddHandThing(Teeth, 4);
    Bag().AddHandThing(SkinWolf, 1);
    trap->UpdateDangerTrap();
    // Also empties the list, so that the fight below is checked by itself.
    EXPECT_THAT(Sent(), ElementsAre("UpdateDangerTrap"));

    const auto wolf = drive::PlaceAnimal("Prefab/Animals/WolfHome", {60, 0, 0});
    ASSERT_TRUE(trap->SetCatchingAnimal(*wolf));
    wolf->AnimalEnterTheDangerTrap(trap->Position());
    // Leaves the wolf 4 points of strength, so that the loop below ends after a few blows.
    wolf->WoundInTrap(wolf->TrapStrength() - 4);
    engine::Random::Script({99, 99});
    while (!wolf->IsDead()) trap->OnFrame();
    // Only the blow that kills names the animal and its home. The home's tag is known only at run
    // time, hence the joined text.
    EXPECT_THAT(Sent(), ElementsAre("-1|1", "-10|2|DieWolf|" + wolf->HomeTag(), "-10|2"));
}

}  // namespace
