/*
 * Drives two quest objects on level 9: a flower that changes as days pass, and a mural that takes
 * offerings. The flower looks at the day only from time to time, so NewDays raises dayNum and then
 * waits longer than one such interval, while the mural answers a direct call. Besides the quest
 * stage, the tests read PlaceManager's hidden quest count, which tracks the withering, and its
 * hidden quest text, which lists the offerings laid.
 */
#include "engine/scene/Scenes.h"
#include "level/PlaceManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/gobi/HideTaskBigCaomei.h"
#include "quests/gobi/HideTaskDahanStone.h"
#include "support/LevelTest.h"

namespace {

constexpr int kGobi = 9;
constexpr float kLook = 10.5f;  ///< Longer than the flower's wait between two looks at the day.

class GobiQuestsTest : public LevelTest {
protected:
    static quests::HideTaskManager& Quests() { return *quests::HideTaskManager::instance; }
    static HandWupingManager& Hand() { return *HandWupingManager::instance; }
    static PlaceManager& Place() { return *PlaceManager::instance; }

    /// The level's own flower, which is shown wherever the player is.
    static engine::Ref<HideTaskBigCaomei> Flower() {
        // Only active roots count. An empty reference comes back if there is no such flower, which
        // is why the tests assert it before use.
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            if (const auto flower = root->Get<HideTaskBigCaomei>(); flower && root->IsActive()) return flower;
        }
        return {};
    }

    void NewDays(int days) {
        HealthManager::instance->dayNum += days;
        Seconds(kLook);
    }
};

TEST_F(GobiQuestsTest, TheFlowerGrowsOneStepForEachLookThatFindsANewDay) {
    EnterLevel(kGobi);
    const auto flower = Flower();
    ASSERT_TRUE(flower);
    Quests().SetTaskToEnd(HideTask::BigCaomei, 2);
    NewDays(3);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::BigCaomei), 3) << "three days between two looks are one step";
    Seconds(kLook);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::BigCaomei), 3);
    // Six looks, each with one new day, take the stage from 3 to 9. A seventh changes nothing,
    // since growth stops at the ripe fruit.
    for (int day = 0; day < 6; ++day) NewDays(1);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::BigCaomei), 9);
    EXPECT_TRUE(flower->Owner().Find("fruit")->IsActive());
    NewDays(1);
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::BigCaomei), 9) << "the ripe fruit waits to be picked";
}

TEST_F(GobiQuestsTest, AWrongSeedWithersAndIsDugOutLeavingTheSpotBare) {
    EnterLevel(kGobi);
    const auto flower = Flower();
    ASSERT_TRUE(flower);
    Quests().SetTaskToEnd(HideTask::BigCaomei, 10);
    // At stage 10 the count runs downwards: from -1, three looks with a new day each lead to -4,
    // where the withered plant replaces the growing one.
    Place().SetHiddenQuestCount(-1);
    for (int day = 0; day < 3; ++day) NewDays(1);
    EXPECT_EQ(Place().HiddenQuestCount(), -4);
    EXPECT_TRUE(flower->Owner().Find("Withered")->IsActiveSelf());
    EXPECT_FALSE(flower->Owner().Find("Plant")->IsActiveSelf());

    flower->StartWajue();
    Seconds(3.5f);
    EXPECT_EQ(Place().HiddenQuestCount(), -4) << "no digger, no digging";

    // Gives him the digger, the one thing that was missing: the same call and the same wait now
    // clear the spot and bring the count back to 0.
    ToolDefaultManager::instance->wadiqi->SetSaveDataEnable(100);
    flower->StartWajue();
    Seconds(3.5f);
    EXPECT_EQ(Place().HiddenQuestCount(), 0);
    EXPECT_FALSE(flower->Owner().Find("Withered")->IsActiveSelf());
    NewDays(1);
    EXPECT_EQ(Place().HiddenQuestCount(), 0) << "a bare spot waits for a seed";
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::BigCaomei), 10);
}

TEST_F(GobiQuestsTest, EachTapLaysTheFirstWholeOfferingThatIsStillMissing) {
    EnterLevel(kGobi);
    Quests().SetTaskToEnd(HideTask::Dahan, 1);
    const auto object = engine::InstantiateAt("Prefab/HideTask/Dahan/HideTaskDahan", {0, 0, 300});
    const auto mural = object->Get<HideTaskDahanStone>();
    mural->BeShow({0, 0, 300}, 1, "mural", PlaceParam::kPresent, false);
    Frames(2);

    // Short of the mushrooms and of a catfish, nothing is laid.
    Hand().AddHandThing(Wuping::MengguKouguFresh, 3);
    Hand().AddHandThing(Wuping::NianyuFresh, 1);
    // One catfish and two of the other fish do not make a whole offering, and three mushrooms are
    // one short of the four needed, so this tap finds nothing to lay.
    Hand().AddHandThing(Wuping::NiqiuFresh, 2);
    mural->PutGongpingOnStone();
    Seconds(2.5f);
    EXPECT_EQ(Place().HiddenQuestText(), "");
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::MengguKouguFresh), 3);

    // The fourth mushroom completes that offering and the two bones complete another. One tap
    // still lays just the mushrooms, and the bones wait in the bag for the next.
    Hand().AddHandThing(Wuping::MengguKouguFresh, 1);
    Hand().AddHandThing(Wuping::Dagutou, 2);
    mural->PutGongpingOnStone();
    Seconds(2.5f);
    EXPECT_EQ(Place().HiddenQuestText(), "|moguColor");
    EXPECT_EQ(Hand().GetHandThingNum(Wuping::Dagutou), 2);
    mural->PutGongpingOnStone();
    Seconds(2.5f);
    // Each laid offering appends its own "|name" to the text, in the order of laying. The fish are
    // still incomplete, so their mark stays off and the quest stays at 1.
    EXPECT_EQ(Place().HiddenQuestText(), "|moguColor|gutouColor");
    EXPECT_TRUE(object->Find("moguMark")->IsActiveSelf());
    EXPECT_TRUE(object->Find("gutouMark")->IsActiveSelf());
    EXPECT_FALSE(object->Find("fishMark")->IsActiveSelf());
    EXPECT_EQ(Quests().GetTaskEnd(HideTask::Dahan), 1);
}

}  // namespace
