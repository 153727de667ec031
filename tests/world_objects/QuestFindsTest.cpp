// What ordinary things of the world do for the hidden quests.

#include <fmt/format.h>

#include "BuildingTest.h"
#include "level/LevelNumbers.h"
#include "persistence/PrefsUtil.h"
#include "player/inventory/HandWupingItem.h"
#include "progress/HideTaskManager.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/chests/BaoxiangManager.h"
#include "world_objects/chests/BaoxiangWupi.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/traps/BaseTrapWupi.h"

namespace {

using enum Wuping;

// Begin has to run before Stage or Gather: it enters the level that they work in and sets the line
// that Stage reads.
class QuestFinds : public BuildingTest {
protected:
    /// An empty level, with one quest at that stage.
    void Begin(int level, HideTask quest, int stage) {
        // The level is written out before it is entered, so that the level entered is this one and
        // nothing else in it can move the quest or fill the bag.
        assets.Write(fmt::format("GameData/GameDataPlace{}.txt", level), "53,1,0,0,0\n");
        EnterLevel(level);
        line = quest;
        // Stage 0 is a line not yet begun, so it is left as the fresh level has it.
        if (stage > 0) HideTaskManager::instance->SetTaskToEnd(line, stage);
    }
    int Stage() const { return HideTaskManager::instance->GetTaskEnd(line); }

    // One template serves for all items, since wupingName is overwritten. The position is set
    // before StartCaiji, because some finds depend on the place; 0.6 s then lets the gathering
    // finish.
    void Gather(Wuping item, engine::Vec3 pos) {
        const auto plant = Show<BaseCaijiWupi>("Grass/FireWood");
        plant->wupingName = item;
        plant->Owner().SetPosition(pos);
        plant->StartCaiji();
        Seconds(0.6f);
    }

    HideTask line{};
};

TEST_F(QuestFinds, EachStarfishCounts) {
    Begin(Level::kBeach, HideTask::FindSeaStar, 0);
    Gather(SeaStar, {});
    Gather(SeaStar, {});
    EXPECT_EQ(Stage(), 2);
}

TEST_F(QuestFinds, StarfishAfterTheFifthLeaveTheFinishedLineAtItsLastStage) {
    Begin(Level::kBeach, HideTask::FindSeaStar, 4);
    Gather(SeaStar, {});
    ASSERT_EQ(Stage(), 5);
    Gather(SeaStar, {});
    Gather(SeaStar, {});
    EXPECT_EQ(Stage(), 5);
}

TEST_F(QuestFinds, TheFirstLobsterOpensItsDishes) {
    Begin(Level::kBeach, HideTask::CookHaixianDacan, 0);
    BuildManager& menu = *BuildManager::instance;
    menu.ShowBoxList(5);
    EXPECT_FALSE(menu.Card(BuildThing::CookHaixianDacan));
    menu.HideAllItems();
    Bag().AddHandThing(DalongxiaFresh, 1);
    // The test never calls ShowBoxList again after closing the menu, so the card can come into
    // view only through the find itself.
    Seconds(4.6f);
    EXPECT_TRUE(menu.Card(BuildThing::CookHaixianDacan));
}

TEST_F(QuestFinds, ALobsterThatASaveHoldsOpensNothing) {
    Begin(Level::kBeach, HideTask::CookHaixianDacan, 0);
    // The lobster goes into the saved bag instead of through AddHandThing, so that it arrives by
    // loading. The wait is the same 4.6 s in which a real find opens the dishes.
    PrefsUtil::SetPrefsPlayerInfo(PrefsPlayerInfo::PlayerHandThings, Level::kBeach, "DalongxiaFresh:1");
    Restart();
    Seconds(4.6f);
    EXPECT_EQ(Held(DalongxiaFresh), 1);
    EXPECT_EQ(Stage(), 0);
}

TEST_F(QuestFinds, TheHungryStrangeFishEatsFlyingFishUntilItIsSated) {
    Begin(Level::kHomestead, HideTask::StrangeFish, 3);
    Bag().AddHandThing(HungryStrangeFish, 1);
    // Counted with the hungry fish already in the bag, so that an equal count at the end proves a
    // swap of one for one.
    const int units = Bag().Contents().Units();

    Bag().AddHandThing(FeiyuFresh, 2);
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Held(FeiyuFresh), 0);
    // Five of the eight carry the line from 5 to 10, and the other three vanish with them: the
    // whole stack is taken, not just what was still needed.
    Bag().AddHandThing(FeiyuFresh, 8);
    EXPECT_EQ(Stage(), 10);
    EXPECT_EQ(Held(StrangeFish), 1);
    EXPECT_EQ(Held(HungryStrangeFish), 0);
    EXPECT_EQ(Held(FeiyuFresh), 0);
    EXPECT_EQ(Bag().Contents().Units(), units);

    Bag().AddHandThing(FeiyuFresh, 1);
    EXPECT_EQ(Held(FeiyuFresh), 1);
    EXPECT_EQ(Stage(), 10);
}

TEST_F(QuestFinds, TheTreasureMapLeadsToDiamondsInIceAndInAChest) {
    Begin(Level::kSnowMountain, HideTask::TreasureMap, 3);
    // The same icicle gives nothing at x = 72 and the diamond at 70.5, so the two calls hold the
    // edge of the spot between them.
    Gather(Bingzhui, {72, 0, -122.56f});
    EXPECT_EQ(Held(BlueDiamoned), 0);
    Gather(Bingzhui, {70.5f, 0, -122.56f});
    EXPECT_EQ(Held(BlueDiamoned), 1);
    ASSERT_EQ(Stage(), 4);

    engine::InstantiateAt("Prefab/Stone/Baoxiang", {135.68f, 0, 43.66f})->Get<BaoxiangWupi>()->OpenBaoxiang();
    BaoxiangManager::instance->CallBackBaoxiang();
    Frames(2);
    std::vector<Wuping> loot;
    for (const auto& cell : BaoxiangManager::instance->Owner().GetAllInChildren<HandWupingItem>()) {
        // Cells that are not running are passed over. ElementsAre then demands exactly one item,
        // so ordinary loot beside the diamond would fail too.
        if (cell->IsRunning()) loot.push_back(cell->itemWp);
    }
    EXPECT_THAT(loot, testing::ElementsAre(BlueDiamoned));
}

TEST_F(QuestFinds, TheBowIsDugOutOfItsPlot) {
    Begin(Level::kSteppe, HideTask::Dahan, 4);
    Tools().wadiqi->SetSaveDataEnable(100);
    engine::InstantiateAt("Prefab/Plants/LandNitu", {-53.815f, 0, 38.276f})->Get<NituWupi>()->DoWajue();
    Seconds(3.1f);
    EXPECT_EQ(Stage(), 5);
}

TEST_F(QuestFinds, ASheepOnTheAltarFadesOutOfTheSave) {
    Begin(Level::kDream, HideTask::SaintSeiya, 1);
    // Restored as a thing the save already knows, otherwise the empty SavedThings at the end would
    // prove nothing.
    const auto sheep = Restore<BaseWupi>("Animals/FloorYang", At({-32.3f, 0, 30.58f}));
    sheep->SureToPut();
    Seconds(2.1f);
    EXPECT_EQ(Stage(), 2);
    EXPECT_FALSE(sheep);
    EXPECT_TRUE(PlaceManager::instance->SavedThings().empty());
}

TEST_F(QuestFinds, ARareFishComesEvenOutsideTheTrapsZone) {
    Begin(Level::kHomestead, HideTask::Gouyu, 0);
    const auto trap = Restore<BaseTrapWupi>("Trap/SmallWaterTrap", At({176, 0, -38}));
    // The scripted draw makes the catch certain. Catching moves the line to 1, and taking the fish
    // out of the trap moves it to 2.
    engine::Random::Script({5});
    trap->ThinkCatchSomeThing();
    EXPECT_EQ(Stage(), 1);
    trap->GetCatchThing();
    EXPECT_EQ(Held(GouyuSmall), 1);
    EXPECT_EQ(Stage(), 2);
}

TEST_F(QuestFinds, CrayfishAreCountedUpToAHundred) {
    Begin(Level::kSwamp, HideTask::Catch100Longxia, 99);
    // Four crayfish on top of 99 would make 103, but the line stops at 101.
    Restore<BaseTrapWupi>("Trap/XiaTrap", Record("XiaolongxiaFresh:4"))->GetCatchThing();
    EXPECT_EQ(Stage(), 101);
}

}  // namespace
