/*
 * Plays the whole gourd quest on the island, colour by colour, up to the mountain that takes the
 * gourds and ends it. The fixture keeps one current gourd: waking a colour replaces the last, and
 * tries act on whichever is current. The stage is carried from step to step, so the order of
 * colours and the waits between them matter.
 */
#include "level/LevelNumbers.h"
#include "level/WeatherManager.h"
#include "world_objects/NatureTest.h"
#include "world_objects/gourds/BaseHuluWupi.h"
#include "world_objects/gourds/HuluBaoshiEnity.h"
#include "world_objects/gourds/HuluQuest.h"
#include "world_objects/gourds/HuluShanWupi.h"

namespace {

class Gourds : public NatureTest {
protected:
    void SetUp() override {
        assets.Write("GameData/GameDataPlace7.txt", "53,1,0,0,0\n");
        EnterLevel(Level::kIsland);
    }

    /// Shows the gourd of that colour in place of the last, and gives it its gem.
    void Wake(const std::string& colour) {
        // The previous gourd is hidden first, as the new one appears at the same spot beside the
        // player.
        if (gourd) gourd->BeHidden();
        gourd = Show<BaseHuluWupi>("HideTask/SevenHulu/" + colour + "HuluStone");
        // The colour is spliced into both the prefab path and the enum name, so it must match both
        // spellings; a name that does not parse would be dereferenced empty.
        Bag().AddHandThing(*engine::ParseEnum<Wuping>(colour + "Baoshi"), 1);
        gourd->Owner().GetInChildren<HuluBaoshiEnity>()->PutTheBaoshiOn();
        Seconds(4.5f);
    }

    void Try(int times) {
        // The tries all fall in one frame, and time passes only after the last.
        for (int i = 0; i < times; ++i) gourd->TryDoing();
        Seconds(5);
    }

    engine::Ref<BaseHuluWupi> gourd;
};

TEST_F(Gourds, TheQuestCanBePlayedThrough) {
    Wake("Red");
    Stamina() = 1000;
    Try(1);
    EXPECT_EQ(HuluQuest::Stage(), 2);
    EXPECT_FALSE(Player().Mind().IsLocked());
    Player().ToIdle();
    // The second try at the same gourd gets more stamina than the first, which left the quest at
    // stage 2.
    Stamina() = 1600;
    Try(1);

    Wake("Orange");
    Try(1);
    Wake("Yellow");
    Try(3);
    EXPECT_EQ(HuluQuest::Stage(), 6);
    Try(3);
    EXPECT_EQ(HuluQuest::Stage(), 7) << "hits during the hand-over count for nothing";
    EXPECT_EQ(Held(Wuping::YellowHulu), 1);
    Wake("Green");
    Try(1);
    WeatherManager::instance->ReloadSaveData(WeatherManager::kMiddle, WeatherManager::kMiddle, 1000);
    Wake("Qing");
    Seconds(4);

    Wake("Blue");
    for (int touch = 0; touch < 7; ++touch) {
        // The spirit is looked up anew each round and the player is set right on it. The assertion
        // stops the test before an empty handle is used.
        const auto spirit = engine::Scenes::Find("BlueHuluHideEnity");
        ASSERT_TRUE(spirit) << touch;
        Player().Owner().SetPosition(spirit->Position());
        Frames(4);
    }
    Seconds(2.5f);
    Wake("Zi");
    Try(1);
    ASSERT_EQ(HuluQuest::Stage(), HuluQuest::kAllWon);

    // Read before the mountain is finished, because the ending enlarges the bag.
    const int bagSize = Bag().Contents().Capacity();
    const auto mountain = Show<HuluShanWupi>("HideTask/SevenHulu/TotalHuluShan");
    mountain->PutAllHuluOn();
    Seconds(5.5f);
    EXPECT_EQ(Held(Wuping::BlueHulu), 0);
    mountain->CaijiEndHulu();
    Seconds(2.1f);
    EXPECT_EQ(HuluQuest::Stage(), HuluQuest::kFinished);
    EXPECT_GT(Bag().Contents().Capacity(), bagSize);
}

}  // namespace
