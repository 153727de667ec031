#include "core/GameData.h"
#include "engine/Basics.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/water/FishingEnter.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"

namespace {

/// The quest of the seven gems may bring up its next one in place of a catch.
bool HookGem(engine::Vec3 lineEnd) {
    constexpr int kLastStage = 6;
    if (!Level::HasQuest(HideTask::SevenBaoshi)) return false;
    HideTaskManager& quests = *HideTaskManager::instance;
    const int stage = quests.GetTaskEnd(HideTask::SevenBaoshi);
    if (stage > kLastStage || !quests.CheckCanFishBaoshi(lineEnd) || engine::Random::Range(0, 10) < 7) return false;
    quests.FishOutBaoshi(stage);
    return true;
}

void LandCatch() {
    const int luck = engine::Random::Range(0, 100);
    // The first entry whose threshold lies below the draw wins, so the order of the list matters.
    // A draw of 50 skips thresholds of 50 and more and takes the first one under 50.
    for (const auto& [threshold, item] : PlaceManager::instance->Definition()->ListCanFishingThings()) {
        if (threshold >= luck) continue;
        GainFind(item);
        return CountCrayfish(item);
    }
    Say(LangKey::NothingInTrap);
}

}  // namespace

void PeoplePlayer::TodoFishing() {
    constexpr float kShortestCast = 27, kLongestCast = 37;
    if (IfCanCook()) return;
    // Despite its name, a true answer here means that the bag lacks room.
    if (HandWupingManager::instance->CheckPagIsEnough(1)) return ShowIcon(ImageMsg::PackageFull);
    if (walking.IsSteered()) return;
    if (!fishingLine.CanCast()) return Say(LangKey::NeedGoodPosition);

    fishingLine.Cast(engine::Random::Range(kShortestCast, kLongestCast));
    ActionManager::instance->HideFishingBtn();
    ActionTypeSubmitToServer(OnlineActionType::ToFishing);
}

void PeoplePlayer::ShowCast(bool cast) {
    fishingLine.ShowCast(cast, hands.Held() == HandThing::FishingRod);
}

void PeoplePlayer::EndTheFishing() {
    if (!HookGem(fishingLine.GetFishingPosition())) LandCatch();
    EndFishingAction();
    ToolManager& tools = *ToolManager::instance;
    tools.toolFish->CutFishing();
    if (tools.toolFish->GetFishingNum() <= 0) tools.Switch(HandThing::None);
}

void PeoplePlayer::EndFishingAction() {
    ShowCast(false);
    // An avatar only needs the picture cleared; the button, the message and the wear on the rod
    // belong to the local player.
    if (avatar.IsOn()) return;
    if (hands.Held() == HandThing::FishingRod) ActionManager::instance->ShowFishingBtn();
    ActionTypeSubmitToServer(OnlineActionType::ToEndFishing);

    // True means that the rod holds. Otherwise it breaks and leaves his hand.
    if (PlaceManager::instance->UseFishingCast()) return;
    ToolManager::instance->toolFish->BrokenFishingTool();
    Say(LangKey::FishingToolIsBroken);
    ToolManager::instance->Switch(HandThing::None);
}

void PeoplePlayer::ToGiveFishYouer() {
    if (IfCanCook()) StandAndGather();
}
