/*
 * Digs up a treasure map and collects a wolf's sapphire, checking the refusals, costs and stage
 * changes on the way. The fixture replaces the level's place data before entering it, and Show()
 * spawns a quest object and hands it to BeShow. A refusal is read from the picture bubble, which
 * Refusal() empties, so each check sees just the latest one. Stages, bag and stamina belong to
 * shared managers and carry over from one step of a test to the next.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphics.h"
#include "level/LevelNumbers.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/vitals/HealthManager.h"
#include "quests/HideTaskManager.h"
#include "quests/norway/HideTaskMapObj.h"
#include "quests/norway/HideTaskWolfBlueBaoshiEnity.h"
#include "support/LevelTest.h"

namespace {

using enum Wuping;

// Norway's quest objects on an empty map, beside the player.
class NorwayQuestsTest : public LevelTest {
protected:
    void SetUp() override {
        // Has to be written before EnterLevel, which loads the level that uses it.
        assets.Write("GameData/GameDataPlace8.txt", "53,1,0,0,0\n");
        EnterLevel(Level::kSnowMountain);
    }

    static int Stage(HideTask line) { return HideTaskManager::instance->GetTaskEnd(line); }
    static void Raise(HideTask line, int stage) { HideTaskManager::instance->SetTaskToEnd(line, stage); }
    static HandWupingManager& Bag() { return *HandWupingManager::instance; }
    /// The picture that the latest refusal showed over the player's head, which is then forgotten.
    static std::string Refusal() {
        const auto icon = engine::Scenes::Find("PictureBubble")->Find("Icon")->Get<engine::Image>();
        // Emptying the sprite keeps an earlier refusal from satisfying a later check.
        return std::exchange(icon->sprite, {}).Path();
    }
    // Adds one leaf per free unit. This relies on a leaf taking one unit, so removing a single
    // leaf later makes room for one item.
    static void FillBag() { Bag().AddHandThing(BigLeaf, Bag().Contents().Capacity() - Bag().Contents().Units()); }

    template <class T>
    static engine::Ref<T> Show(std::string_view path, std::string_view tag) {
        const engine::Vec3 at{3, 0, 0};
        const auto object = engine::InstantiateAt(path, at)->Get<T>();
        object->BeShow(at, 1, tag, 0, false);
        return object;
    }
};

TEST_F(NorwayQuestsTest, DiggingUpTheMapRefusesInOrderThenTakesFourSecondsAndStartsTheLine) {
    const auto spot = Show<HideTaskMapObj>("Prefab/HideTask/AMap/HideTaskMapObj", "map");
    ToolDefault& digger = *ToolDefaultManager::instance->wadiqi;
    HealthManager& health = *HealthManager::instance;

    struct Try {
        bool fullBag, hasDigger;
        float stamina;
        std::string_view shown;
    };
    // The cases pin the order of the checks. The first lacks both room and a digger yet must show
    // the bag; the second lacks just the digger; the third has both but 49.9 stamina, a shade
    // under the 50 that suffices below.
    for (const Try refused : {Try{true, false, 100, "IconUI/daizi"}, Try{false, false, 100, "IconUI/wadiqiIcon"},
                              Try{false, true, 49.9f, "IconUI/tiliIcon"}}) {
        refused.hasDigger ? digger.SetSaveDataEnable(100) : digger.Owner().SetActive(false);
        if (refused.fullBag) FillBag();
        health.myTiliNum = refused.stamina;
        spot->StartWajueMap();
        EXPECT_EQ(Refusal(), refused.shown);
        EXPECT_EQ(health.myTiliNum, refused.stamina);
        if (refused.fullBag) Bag().RemoveHandThing(BigLeaf, Bag().GetHandThingNum(BigLeaf));
        // Waits past the four seconds of a dig, so one that started despite the refusal would be
        // noticed.
        Seconds(4.1f);
        EXPECT_EQ(Stage(HideTask::TreasureMap), 0);
    }

    // 50 is the least that is accepted, though the dig costs about 40 and leaves 10. The digger
    // drops from 100 to 92.
    health.myTiliNum = 50;
    spot->StartWajueMap();
    EXPECT_NEAR(health.myTiliNum, 10, 0.5f);
    EXPECT_EQ(digger.num, 92);
    // 3.9 s and then 0.2 s bracket the four-second dig: the map arrives at its end, not when it
    // starts.
    Seconds(3.9f);
    EXPECT_EQ(Bag().GetHandThingNum(GoldMap), 0);
    Seconds(0.2f);
    EXPECT_EQ(Bag().GetHandThingNum(GoldMap), 1);
    EXPECT_EQ(Stage(HideTask::TreasureMap), 1);
    EXPECT_TRUE(spot->Owner().Find("After")->IsActiveSelf());
    EXPECT_FALSE(spot->Owner().Find("Before")->IsActiveSelf());

    // Dug once, it shows the hole and offers nothing more.
    health.myTiliNum = 100;
    spot->StartWajueMap();
    Seconds(4.1f);
    EXPECT_EQ(Bag().GetHandThingNum(GoldMap), 1);
    // A fresh object under another tag has no memory of the dig, so its open hole must come from
    // the stage.
    const auto again = Show<HideTaskMapObj>("Prefab/HideTask/AMap/HideTaskMapObj", "map2");
    EXPECT_TRUE(again->Owner().Find("After")->IsActiveSelf());
    EXPECT_FALSE(again->Owner().Find("Before")->IsActiveSelf());
    EXPECT_FALSE(again->buttons->IsActiveSelf());
}

TEST_F(NorwayQuestsTest, TheWolfsSapphireWaitsOutAFullBagAndCountsOnlyAtItsStage) {
    Raise(HideTask::TreasureMap, 1);
    const auto gem = engine::InstantiateAt("Prefab/HideTask/AMap/HideTaskBlueBaoshi", {3, 0, 0});
    FillBag();
    gem->Get<HideTaskWolfBlueBaoshiEnity>()->GetWolfBlueBaoshi();
    // Gives a destroyed gem time to go, so that the reference tells whether it is still there.
    Frames(2);
    EXPECT_TRUE(gem);
    EXPECT_EQ(Refusal(), "IconUI/daizi");
    EXPECT_EQ(Stage(HideTask::TreasureMap), 1);

    Bag().RemoveHandThing(BigLeaf, 1);
    gem->Get<HideTaskWolfBlueBaoshiEnity>()->GetWolfBlueBaoshi();
    Frames(2);
    EXPECT_FALSE(gem);
    EXPECT_EQ(Bag().GetHandThingNum(BlueDiamoned), 1);
    EXPECT_EQ(Stage(HideTask::TreasureMap), 2);

    const auto late = engine::InstantiateAt("Prefab/HideTask/AMap/HideTaskBlueBaoshi", {3, 0, 0});
    // The first gem filled the freed room again. Making room once more means that the unchanged
    // count below is due to the stage, not to a full bag.
    Bag().RemoveHandThing(BigLeaf, 1);
    late->Get<HideTaskWolfBlueBaoshiEnity>()->GetWolfBlueBaoshi();
    Frames(2);
    EXPECT_FALSE(late);
    EXPECT_EQ(Bag().GetHandThingNum(BlueDiamoned), 1);
    EXPECT_EQ(Stage(HideTask::TreasureMap), 2);
}

}  // namespace
