/*
 * Drives the tool slots and the throwing of a running level and checks what is left afterwards:
 * counts, durability, the tool in hand and the things on the ground. The tests mostly give a slot
 * its content with SetSaveDataEnable, act on it through a switch, a loss or a throw, and let time
 * run where the effect needs it. Fill and LandedXs turn slots and landed things into plain values
 * to compare.
 */
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "player/throwing/ThrowStone.h"
#include "player/throwing/ThrowZuzi.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"
#include "support/LevelTest.h"
#include "world_objects/gathering/BaseThrowWupi.h"

namespace {

class ToolsTest : public LevelTest {
protected:
    static ToolManager& Tools() { return *ToolManager::instance; }
    // Adds until the slot refuses, so the number returned is its cap.
    static int Fill(CountedTool& slot) {
        while (slot.Add()) {
        }
        return slot.num;
    }
    // Inactive things are skipped, and the order is that of the children, not of the throws.
    static std::vector<float> LandedXs() {
        std::vector<float> xs;
        for (const auto& landed : ThrowManager::instance->Owner().GetAllInChildren<BaseThrowWupi>()) {
            if (landed->Owner().IsActive()) xs.push_back(landed->Position().x);
        }
        return xs;
    }
};

TEST_F(ToolsTest, TheShopRaisesCapsAndDurability) {
    Launch();
    // The purchases are stored before EnterLevel, so that they are in place when the level sets up
    // its tools.
    PrefsUtil::SetShopThingStatus(ShopThing::ThrowThingAdd2, 1);
    PrefsUtil::SetShopThingStatus(ShopThing::ToolAdd15, 1);
    EnterLevel();
    EXPECT_THAT((std::array{Fill(*Tools().toolStone), Fill(*Tools().toolZuzi), Fill(*Tools().toolBaozhu),
                            Fill(*Tools().toolGong), Fill(*Tools().toolFish)}),
                testing::ElementsAre(5, 4, 5, 7, 5));

    ToolDefault& knife = *ToolDefaultManager::instance->knife;
    knife.SetStoneEnable();
    // 114 units leave the knife owned and one more takes it, so its durability here is 115.
    knife.CutStone(114);
    EXPECT_TRUE(knife.IsOwned());
    knife.CutStone(1);
    EXPECT_FALSE(knife.IsOwned());
}

TEST_F(ToolsTest, AnEmptyBowStaysButCannotBeTakenAndABrokenRodReturnsItsBait) {
    EnterLevel();
    Tools().toolGong->SetSaveDataEnable(1);
    Tools().toolGong->CutArrow();
    Tools().SwitchHuoba(HandThing::Bow);
    EXPECT_TRUE(Tools().toolGong->IsOwned());
    EXPECT_EQ(Tools().toolId, HandThing::None);

    Tools().toolFish->SetSaveDataEnable(3);
    Tools().toolFish->BrokenFishingTool();
    EXPECT_EQ(HandWupingManager::instance->GetHandThingNum(Wuping::Quchong), 3);
}

TEST_F(ToolsTest, TheTorchBurnsFasterInAStormAndTakesTheFirecrackerWithIt) {
    EnterLevel();
    Tools().toolHuoba->SetSaveDataEnable(10);
    Tools().toolBaozhu->SetSaveDataEnable(1);
    Tools().SwitchHuoba(HandThing::Firecracker);
    Seconds(2.2f);
    EXPECT_EQ(Tools().toolHuoba->time, 8);
    EXPECT_EQ(Tools().toolId, HandThing::Firecracker);

    // The torch lost 2 in the first 2.2 s. At that pace the remaining 8 would outlast the next 4.3
    // s, so its end here proves the faster burning.
    WeatherManager::instance->ReloadSaveData(4, 4, 100);
    Seconds(4.3f);
    EXPECT_FALSE(Tools().toolHuoba->IsOwned());
    EXPECT_EQ(Tools().toolId, HandThing::None);
}

TEST_F(ToolsTest, AFullPoolMovesItsFarthestStoneAndBadSlotsAreIgnored) {
    EnterLevel();
    ThrowManager& ground = *ThrowManager::instance;
    // The pool has six places, so the seventh stone, at 6, takes over the place of the farthest
    // one, at 90. Picking up slot 1, the stone at 2, then leaves 1, 6, 3, 4, 5.
    for (const float x : {1, 2, 90, 3, 4, 5, 6}) ground.ShowStone({x, 0, 0}, false);
    for (const int slot : {-1, 99}) {
        ground.ShowThrowThingOnline(ThrowType::Arrow, slot, true, {7, 0, 0}, false);
        ground.PickUpOnlineThrowToClient(ThrowType::Stone, slot);
    }
    ground.PickUpOnlineThrowToClient(ThrowType{4}, 0);
    ground.PickUpOnlineThrowToClient(ThrowType::Stone, 1);
    EXPECT_THAT(LandedXs(), testing::ElementsAre(1, 6, 3, 4, 5));
}

TEST_F(ToolsTest, AThrowLandsAheadUnlessItHasNoDirectionBreaksOrIsThePartners) {
    EnterLevel();
    const auto fork = PeoplePlayer::instance->ActionTail()->throwZuzi;
    fork->SetZuziEnable(0, 0);
    EXPECT_FALSE(fork->Owner().IsActive());

    fork->SetZuziEnable(1, 0);
    // The break holds for one throw: the next one, with the same fork, lands again.
    fork->MustBeBroken();
    Seconds(1);
    EXPECT_TRUE(engine::Scenes::Find("BrokenZuzi"));
    EXPECT_THAT(LandedXs(), testing::IsEmpty());

    fork->SetZuziEnable(-1, 0.2f);
    Seconds(1);
    EXPECT_THAT(LandedXs(), testing::ElementsAre(testing::Lt(PeoplePlayer::instance->Position().x - 2)));

    // The one landed thing counted below is still that of the throw before.
    fork->SetBelongNpc();
    fork->SetZuziEnable(1, 0);
    Seconds(1);
    EXPECT_EQ(LandedXs().size(), 1u);
}

}  // namespace
