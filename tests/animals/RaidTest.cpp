/*
 * Runs whole raids on the player's camp, from the draw of the pack to the theft and the date of
 * the next raid, and a trial against five snow wolves. A raid is settled by CheckComeAnimalAttack
 * but comes out at night, so the helpers first build a stocked camp and then turn the day to
 * night. The raiders are found by searching the scene and not by asking the manager.
 */
#include "AnimalTest.h"
#include "animals/AnimalAttackManager.h"
#include "animals/HideTaskOdinLevel5.h"
#include "level/DayManager.h"
#include "persistence/PrefsUtil.h"
#include "progress/HideTaskManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"

namespace {

class RaidTest : public AnimalTest {
protected:
    static AnimalAttackManager& Raids() { return *AnimalAttackManager::instance; }

    static std::vector<engine::Ref<BaseAI>> Raiders() {
        // The caller gets a list of its own, so it can kill or hide raiders while looping over it.
        std::vector<engine::Ref<BaseAI>> raiders;
        for (const auto& root : engine::Scenes::Roots()) {
            const auto home = root->Get<BaseHomeWupi>();
            if (home && home->baseAI->IsRaider() && home->baseAI->IsRunning()) raiders.push_back(home->baseAI);
        }
        return raiders;
    }

    /// The player's camp on the first raid day, with enough hares in store to draw the whole pack of two.
    engine::Ref<BaseYingdiWupi> EnterRichCamp() {
        Launch();
        PrefsUtil::SetAnimalAttackLevel(1, 1);
        EnterLevel();
        HealthManager::instance->ReloadDayData(30);
        const auto camp = engine::InstantiateAt("Prefab/Build/Yingdi1", {-11, 0, -8})->Get<BaseYingdiWupi>();
        camp->RebuildSaveData(*camp->GetPlaceSave());
        camp->ChangeStore(Wuping::TuziObj, 20);
        Player().Around().NearCamp(camp);
        return camp;
    }

    void AwaitNightRaid() {
        // The check comes before nightfall because it settles the raid that the night then sets
        // loose.
        Raids().CheckComeAnimalAttack();
        DayManager::instance->ReloadSaveData(DayPhase::Night, 0);
        ASSERT_TRUE(Within(11, [] { return !Raiders().empty(); }));
    }
};

TEST_F(RaidTest, WaitsForNightStealsAndSetsTheNextDay) {
    const auto camp = EnterRichCamp();
    Seconds(16);
    // By day the pack already has its size, but none of it is out yet.
    EXPECT_EQ(Read(Raids(), "attackAnimalNum"), "2");
    EXPECT_TRUE(Raiders().empty());

    AwaitNightRaid();
    EXPECT_EQ(Player().Mind().Chasers(), 2);
    for (const auto& raider : Raiders()) raider->AnimalEnterTheDangerTrap(raider->Position());
    // The store is still whole after 57 seconds and two hares short after 59, so the theft falls
    // between the two, even though both raiders sit in traps.
    Seconds(57);
    EXPECT_EQ(camp->GetNumByWuping(Wuping::TuziObj), 20);
    Seconds(2);
    EXPECT_EQ(camp->GetNumByWuping(Wuping::TuziObj), 18);

    for (const auto& raider : Raiders()) raider->KillTheDangerAnimal();
    EXPECT_EQ(PlaceManager::instance->FirstRaidDay(), HealthManager::instance->dayNum + 9);
    EXPECT_EQ(Player().Mind().Chasers(), 0);
}

TEST_F(RaidTest, RaidersKilledInTrapsHuntAgainInTheNextRaid) {
    EnterRichCamp();
    AwaitNightRaid();
    for (const auto& raider : Raiders()) {
        raider->KillTheDangerAnimal();
        raider->BeHidden();
    }
    // Day 30 plus the nine days that the test above expects between raids.
    HealthManager::instance->ReloadDayData(39);
    AwaitNightRaid();
    Frames(2);
    // Raiders killed and hidden in the first raid must count as chasers again in the second.
    EXPECT_EQ(Player().Mind().Chasers(), 2);
}

struct Trial : HideTaskOdinLevel5 {
    void PassTheGame() override { passed = true; }
    void ResetGame() override { passed = false; }
    // Stays empty until the trial ends, so a trial that never finished can be told from a lost
    // one, and neither equals true.
    std::optional<bool> passed;
};

TEST_F(RaidTest, TheFifthSnowWolfWinsTheTrial) {
    EnterLevel(8);
    HideTaskManager::instance->SetTaskToEnd(HideTask::Odin, 12);
    const auto trial = engine::Object::Create("Trial")->Add<Trial>();
    Raids().SnowWolfTaskInit(trial);
    ASSERT_TRUE(Within(11, [] { return Raiders().size() == 5; }));
    for (const auto& wolf : Raiders()) Hit(*wolf, 9);
    EXPECT_EQ(trial->passed, true);
}

}  // namespace
