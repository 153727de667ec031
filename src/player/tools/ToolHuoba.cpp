/*
 * Burns the torch down by whole seconds and handles what hangs on its flame. OnStep, a refuel, a
 * loaded save and skipped time all end in SetLeftTime, which redraws the clock, tells the player
 * when the flame changes size and calls GoOut at 0.
 */
#include "player/tools/ToolHuoba.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolManager.h"
#include "progress/TrainManager.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"

namespace {

constexpr engine::Color kLowColor{1, 0.8f, 0};

/// Light rain makes no difference yet.
float BurnSpeed() {
    // Level 2 still burns one second per second, level 3 one and a half, level 4 two.
    return std::max(WeatherManager::instance->level / 2, 1.f);
}

}  // namespace

void ToolHuoba::Bind(engine::Fields& field) {
    ToolSlot::Bind(field);
    field("timeText", timeText);
    field.State("time", time);
}

void ToolHuoba::OnStep() {
    if (Level::Rules().lesson) return;
    timeBetween -= BurnSpeed() * engine::Time::kStep;
    if (timeBetween > 0) return;
    timeBetween = 1;
    SetLeftTime(time - 1);
}

void ToolHuoba::SetLeftTime(int seconds) {
    // Both are read before time changes. Going from 61 to 60 makes the flame small and is reported
    // once; wasOut also reports a torch lit with 60 seconds or less, for which big and wasBig are
    // both false.
    const bool wasBig = time > redTime, wasOut = time <= 0;
    time = std::max(seconds, 0);
    if (time == 0) return GoOut();

    const bool big = time > redTime;
    timeText->text = fmt::format("{}:{:02}", time / 60, time % 60);
    timeText->color = big ? engine::kWhite : kLowColor;
    if (big != wasBig || wasOut) PeoplePlayer::instance->ChangeHuobaScale(big);
}

void ToolHuoba::GoOut() {
    PeoplePlayer::instance->HuobaEndTime();
    // This comes before CheckIfCanGetBaozhu, which asks IsOwned and would otherwise still count
    // the dying torch as a flame.
    Owner().SetActive(false);
    ToolManager& tools = *ToolManager::instance;
    if (tools.toolId != HandThing::Firecracker || tools.CheckIfCanGetBaozhu()) return;
    PeoplePlayer::instance->CancelAim();
    tools.Switch(HandThing::None);
}

void ToolHuoba::SetToolHuobaEnable() {
    TrainManager::Report(TrainStep::TakeTorch);
    SetSaveDataEnable(totalTime);
    // SetSaveDataEnable leaves the slot dimmed, so this has to come last.
    SetLit(true);
}

void ToolHuoba::SetSaveDataEnable(int seconds) {
    if (seconds <= 0) return;
    timeBetween = 1;
    SetLeftTime(seconds);
    SetLit(false);
    Owner().SetActive(true);
}

void ToolHuoba::ResetHuobaTime() {
    if (!IsOwned()) return;
    if (time >= redTime) return LookTextManager::instance->ShowLookText(LangKey::FireIsBig);
    const WupingCounts fuel{{Wuping::FireWood, 1}, {Wuping::FireGrass, 1}};
    // True means that something is missing, and the refuel ends before anything is spent.
    if (HandWupingManager::instance->CheckIfLoseCailiao(fuel)) return;
    LookDetailNewManager::instance->CostWuping(fuel);
    HandWupingManager::instance->RemoveHandAndYingdiCailiao(fuel);
    SetLeftTime(totalTime);
}

void ToolHuoba::BuildNewFire() {
    if (!IsOwned()) return;
    const BuildEnity recipe = BuildUtil::GetBuildEnity(BuildUtil::kTorchFireId).value();
    const engine::Ref<BaseYingdiWupi> yingdi = PeoplePlayer::instance->Around().Camp();
    HandWupingManager& bag = *HandWupingManager::instance;
    if (bag.CheckIfLoseCailiao(recipe.needCailiao) || !bag.SureBuildThing(recipe, yingdi)) return;

    const std::string_view prefab = BuildUtil::GetPrefabName(recipe.buildThing).value();
    if (OnlineConstants::IsOnline() && yingdi) {
        OnlineWupingManager::instance->SetSyncBuildTag(yingdi->nameTag, OnlineConstants::OnlineType, prefab, false);
    } else {
        BuildManager::instance->SyncBuildThing(prefab);
    }
    ActionManager::instance->HideHuobaBtn();
}

void ToolHuoba::CutTime(float seconds) {
    // Fractions are dropped, so 12.9 seconds cost 12; a skip longer than the time left puts the
    // torch out.
    if (IsOwned()) SetLeftTime(time - static_cast<int>(seconds));
}
