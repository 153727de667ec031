/*
 * Plays a seven-stage gem quest in a real level. One test fishes at each stage's place in turn and
 * checks reach, reward and the move to the next place; the other checks that the whirlpool's place
 * is rebuilt from the saved stage. The stage number counts the gems already taken, so 0 means none
 * and 7 means finished.
 */
#include "engine/scene/Scenes.h"
#include "level/LevelNumbers.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/palau/HideTaskSevenBaoshi.h"
#include "support/LevelTest.h"

namespace {

class PalauQuestsTest : public LevelTest {
protected:
    void SetUp() override { assets.Write("GameData/GameDataPlace7.txt", "53,1,0,0,0\n1164,1,0,0,0\n"); }

    static quests::HideTaskManager& Quests() { return *quests::HideTaskManager::instance; }
    static int Stage() { return Quests().GetTaskEnd(HideTask::SevenBaoshi); }
    static int Held(Wuping gem) { return HandWupingManager::instance->GetHandThingNum(gem); }
    static engine::Ref<engine::Object> Whirlpool() { return engine::Scenes::Find("SevenBaoshiBox"); }
};

TEST_F(PalauQuestsTest, EachPlaceOfTheWhirlpoolGivesItsGemOnceAndSendsItOnToTheNext) {
    // The index is the stage: entry n is the gem that fishing at stage n must add to the bag.
    constexpr Wuping kGems[] = {Wuping::GreenBaoshi, Wuping::RedBaoshi, Wuping::YellowBaoshi, Wuping::OrangeBaoshi,
                                Wuping::QingBaoshi,  Wuping::ZiBaoshi,  Wuping::BlueBaoshi};
    EnterLevel(Level::kIsland);
    for (int stage = 0; stage < 7; ++stage) {
        const engine::Vec3 place = HideTaskSevenBaoshi::GetVectPos(stage);
        ASSERT_TRUE(Whirlpool()->IsActive()) << stage;
        EXPECT_EQ(Whirlpool()->Position(), place);
        // This point is about 1.96 away (1.9 across, 0.5 up) and counts as in reach. The next one
        // is exactly 2 away and does not, so the limit itself lies outside.
        EXPECT_TRUE(Quests().CheckCanFishBaoshi(place + engine::Vec3(1.9f, 0.5f, 0)));
        EXPECT_FALSE(Quests().CheckCanFishBaoshi(place + engine::Vec3(0, 0, 2)));

        Quests().FishOutBaoshi(stage);
        Quests().FishOutBaoshi(stage + 1);
        EXPECT_EQ(Stage(), stage + 1) << "one whirlpool gives one gem while it fades";
        EXPECT_EQ(Held(kGems[stage]), 1);
        // The last stage has no following entry in kGems, so the check is skipped there to keep
        // the index in range.
        if (stage < 6) EXPECT_EQ(Held(kGems[stage + 1]), 0);
        // The map shows it once a level, so it comes up at its next place of itself.
        Seconds(1.1f);
    }
    EXPECT_FALSE(Whirlpool()->IsActive());
    EXPECT_FALSE(Quests().CheckCanFishBaoshi(HideTaskSevenBaoshi::GetVectPos(6)));
}

TEST_F(PalauQuestsTest, AfterALoadTheWhirlpoolTurnsWhereTheSavedStageSendsIt) {
    EnterLevel(Level::kIsland);
    Quests().SetTaskToEnd(HideTask::SevenBaoshi, 4);
    Save();
    Restart();
    EXPECT_EQ(Whirlpool()->Position(), HideTaskSevenBaoshi::GetVectPos(4));
    EXPECT_TRUE(Quests().CheckCanFishBaoshi(HideTaskSevenBaoshi::GetVectPos(4)));
    Quests().SetTaskToEnd(HideTask::SevenBaoshi, 7);
    Save();
    Restart();
    EXPECT_FALSE(Whirlpool()->IsActive());
}

}  // namespace
