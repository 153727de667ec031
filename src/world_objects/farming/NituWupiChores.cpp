/*
 * Carries out the player's chores on a soil plot, from digging and sowing to harvesting and
 * felling dead trees. A Do method tests the plot, the tool or the bag, and starts the work; the
 * change to the plot waits until the work's seconds are over, and InitStateOnline then runs on the
 * new state. Harvesting and felling take a detour: they hand the plot to SetSyncCaijiTag, and the
 * work begins in SyncDoingCaiji or SyncDoingFenjie. The counters themselves are changed by the
 * soil's own methods, such as Sow, Water and CountHarvest.
 */
#include <algorithm>

#include "animals/HideTaskMonkeyAction.h"
#include "core/GameData.h"
#include "core/LangKey.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookTextManager.h"
#include "level/BasePlant.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "progress/HideTaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/gathering/HandWork.h"

using engine::Random::Range;

namespace {

constexpr float kDigSeconds = 3, kWaterSeconds = 2, kFellSeconds = 4, kQuickSeconds = 1;
constexpr int kDigInsectPercent = 19;

/// The least drinkable first.
constexpr Wuping kWateringOrder[] = {Wuping::ShupiBoxWithDirtyWater,  Wuping::BambooBoxWithDirtyWater,
                                     Wuping::ShupiBoxWithDirtyWater2, Wuping::BambooBoxWithDirtyWater2,
                                     Wuping::ShupiBoxWithWater,       Wuping::BambooBoxWithWater};

struct QuestStage {
    HideTask line;
    int stage;

    // False for the second player, so quest steps guarded by this are taken on the first player's
    // side.
    bool IsCurrent() const {
        return Level::HasQuest(line) && !OnlineConstants::IsSecondPlayer() &&
               HideTaskManager::instance->GetTaskEnd(line) == stage;
    }
};

constexpr QuestStage kPurpleGourdTrial{HideTask::SevenHulu, 14};
constexpr QuestStage kBowIsBuried{HideTask::Dahan, 4};
constexpr QuestStage kMonkeyWantsMango{HideTask::SeeYouAgain, 1};
constexpr engine::Vec3 kBowPlot{-53.815f, 0, 38.276f};
constexpr engine::Vec3 kMangoPlot{50.79961f, 0, -134.0637f};

// Moving the quest from stage 4 to 5 makes IsCurrent false, so digging the same plot again gives
// no second bow. The plot is recognised by its place, within 0.1 of kBowPlot.
void UnearthBow(engine::Vec3 plot) {
    if (!kBowIsBuried.IsCurrent() || engine::Distance(plot, kBowPlot) >= 0.1f) return;
    HideTaskManager::instance->SetTaskToEnd(kBowIsBuried.line, kBowIsBuried.stage + 1);
    LookImageFollowManager::instance->ShowIconFollow(ImageFollowType::MengguGong);
    PeoplePlayer::instance->GetTheMengguGong();
}

void TemptMonkey(engine::Vec3 plot) {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    if (OnlineConstants::IsSecondPlayer() || !Level::HasQuest(kMonkeyWantsMango.line)) return;
    if (kMonkeyWantsMango.IsCurrent() && player.Around().Monkey() && engine::Distance(plot, kMangoPlot) < 2) {
        player.Around().Monkey()->RunToEatMangguo();
    }
}

// The first match wins: a plant that needs both an axe and a high tool is harvested with the axe.
// DoCaiji and SyncDoingCaiji both ask here, so the tool that is checked is also the one that is
// used.
const HandWork& WorkToHarvest(const BasePlant& plant) {
    if (plant.needAx) return HandWork::kAx;
    if (plant.needWadiqi) return HandWork::kDigger;
    return plant.needHighTool ? HandWork::kPole : HandWork::kBareHands;
}

}  // namespace

// The prompt is taken away at once, so no chore is shown during the wait. The change must come
// before InitStateOnline, which would otherwise work from the old state.
void NituWupi::FinishAfter(float seconds, std::function<void()> change) {
    ShowChore(Chore::None);
    After(seconds, [this, change = std::move(change)] {
        HandWork::End();
        change();
        InitStateOnline();
    });
}

void NituWupi::DoWajue() {
    const HandWork& work = HandWork::kDigger;
    // A dead plant may be dug up at whatever stage it died; a living one only once it is spent.
    if (plantState != kUntouched && plantState != kSpent && !isDead) return;
    if (!work.CheckTool() || !work.CheckStamina()) return;
    work.Pay();
    work.Begin();
    FinishAfter(kDigSeconds, [this] { EndWajue(); });
}

void NituWupi::EndWajue() {
    // Worked out before TurnOver, which sets the state to kDug and would hide that the plant was
    // spent.
    const bool hasLeftovers = plant && plantState == kSpent && plant->lastCaijiNum > 0;
    if (hasLeftovers && !HandWupingManager::instance->CheckPagIsEnough(1)) {
        Yield::Give({{plant->lastCaijiThing, plant->lastCaijiNum}});
    }
    if (Range(0, 100) < kDigInsectPercent) Yield::GiveAndReport({{Wuping::Quchong, 1}});
    // Comes after the leftovers, whose kind and number are read from the plant.
    RemovePlant();
    TurnOver();
    UnearthBow(Position());
}

void NituWupi::DoZhongzhi(Wuping seed) {
    // Untouched soil has to be dug first, and so does soil that has settled again since.
    if (plantState != kDug) return;
    HandWork::BeginBriefly();
    LookDetailNewManager::instance->CostWuping({{seed, 1}});
    FinishAfter(kQuickSeconds, [this, seed] { Sow(seed); });
}

void NituWupi::DoGiveWater() {
    // IsGrowing looks at the stage alone, so death needs its own test.
    if (isDead || !IsGrowing()) return;
    HandWupingManager& bag = *HandWupingManager::instance;
    // Takes the first kind held in the order of the list, which saves the better water for
    // drinking. With ShupiBoxWithDirtyWater2 and BambooBoxWithWater in hand, the dirty one is
    // poured.
    const auto held = std::ranges::find_if(kWateringOrder, [&](Wuping kind) { return bag.GetHandThingNum(kind) > 0; });
    if (held == std::end(kWateringOrder)) {
        LookTextManager::instance->ShowLookText(LangKey::GiveWaterNeedWater);
        return;
    }
    bag.RemoveHandThing(*held, 1);
    PeoplePlayer::instance->ToPlantWaterByBox(*held);
    ShowChore(Chore::None);
    // Does the same as FinishAfter, but the player's pouring is ended by EndPlantWaterByBox
    // instead of HandWork::End. The container is kept from the start, so the amount of water
    // matches the one that was removed from the hand.
    After(kWaterSeconds, [this, container = *held] {
        PeoplePlayer::instance->EndPlantWaterByBox();
        Water(container);
        InitStateOnline();
    });
}

void NituWupi::DoKillWorm() {
    if (!HasLivingPlant() || !HandWork::kInsecticide.CheckTool()) return;
    HandWork::kInsecticide.Begin();
    FinishAfter(kQuickSeconds, [this] { EndKillWorm(); });
}

void NituWupi::EndKillWorm() {
    // Paid at the end of the work, whereas digging and harvesting pay at the start.
    HandWork::kInsecticide.Pay();
    KillWorms();
    if (kPurpleGourdTrial.IsCurrent()) HideTaskManager::instance->HuluTryDoing();
}

void NituWupi::DoShifei() {
    if (!HasLivingPlant()) return;
    if (HandWupingManager::instance->GetHandThingNum(Wuping::Dabian) < 1) {
        LookTextManager::instance->ShowLookText(LangKey::ShifeiNeedShit);
        return;
    }
    // The fertiliser leaves the hand before the wait, while the plant gains from it only when
    // Fertilise runs a second later.
    HandWupingManager::instance->RemoveHandThing(Wuping::Dabian, 1);
    LookDetailNewManager::instance->CostWuping({{Wuping::Dabian, 1}});
    HandWork::BeginBriefly();
    FinishAfter(kQuickSeconds, [this] { Fertilise(); });
}

void NituWupi::DoCaiji() {
    // Only a pickNum of exactly 0 bars the harvest; the negative kEndlessPicks gets through.
    if (!CanHarvest() || pickNum == 0 || !plant) return;
    const HandWork& work = WorkToHarvest(*plant);
    if (!Yield::CheckRoom(plant->caijiNum) || !work.CheckTool() || !work.CheckStamina()) return;
    // Nothing has been paid or given up to here. That is left to SyncDoingCaiji and EndCaiji.
    OnlineWupingManager::instance->SetSyncCaijiTag(nameTag, OnlineConstants::OnlineType, this);
}

void NituWupi::SyncDoingCaiji() {
    // The plant may be gone by now. Bare hands then stand in for its tool, and EndCaiji gives
    // nothing.
    const HandWork& work = plant ? WorkToHarvest(*plant) : HandWork::kBareHands;
    work.Pay();
    work.Begin();
    FinishAfter(kQuickSeconds, [this] { EndCaiji(); });
}

void NituWupi::EndCaiji() {
    // Done before the test for a plant, so the tag is removed even when there is nothing left to
    // pick.
    RemoveSyncNameTag();
    if (!plant) return;
    Yield::GiveAndReport({{plant->caijiThing, plant->caijiNum}});
    if (!Level::Rules().lesson) PlaceManager::instance->AddRankingParam(RankingParam::PlantRanking, 1);
    if (plant->caijiThing == Wuping::Mangguo) TemptMonkey(Position());
    // Comes last because it may turn the plot to kSpent or send the plant back to an earlier
    // stage.
    CountHarvest();
}

void NituWupi::DoKanfa() {
    // Firewood has a value only for a dead tree, so this is also the test that the plant is dead.
    if (!Firewood() || !Yield::CheckRoom(*Firewood()) || !HandWork::kAx.CheckTool()) return;
    OnlineWupingManager::instance->SetSyncCaijiTag(nameTag, OnlineConstants::OnlineType, this,
                                                   OnlineWupingManager::Doing::Fenjie);
}

void NituWupi::SyncDoingFenjie() {
    HandWork::kAx.Begin();
    FinishAfter(kFellSeconds, [this] { EndKanfa(); });
}

void NituWupi::EndKanfa() {
    RemoveSyncNameTag();
    // Asked again after four seconds of felling, and before TurnOver, which clears isDead and with
    // it the firewood.
    if (const std::optional<int> firewood = Firewood()) {
        WupingCounts items{{Wuping::FireWood, *firewood}};
        // Rolls of 7 and above add an insect to the wood.
        if (Range(0, 10) > 6) items.emplace(Wuping::Quchong, 1);
        Yield::GiveAndReport(items);
    }
    RemovePlant();
    TurnOver();
}
