/*
 * Decides which tool is in the hand, lights its slot and tells the player. Clicks go through
 * SwitchHuoba, which checks the player's state, and then Switch, which checks supplies and
 * toggles. SwitchHuoba keeps the torch out of toolId and sends it straight to the player, so it
 * can be held along with another tool.
 */
#include "player/tools/ToolManager.h"

#include <optional>

#include "engine/Basics.h"
#include "hud/LookImageManager.h"
#include "hud/PointTipNewManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/TrainManager.h"

namespace {

std::optional<ImageMsg> WhatIsMissing(HandThing id, const ToolManager& tools) {
    if (id == HandThing::FishingRod && tools.toolFish->num <= 0) return ImageMsg::NeedQuchong;
    if (id == HandThing::Firecracker && !tools.CheckIfCanGetBaozhu()) return ImageMsg::NeedFire;
    if (id == HandThing::Bow && tools.toolGong->num <= 0) return ImageMsg::NeedArrow;
    return std::nullopt;
}

}  // namespace

void ToolManager::Bind(engine::Fields& field) {
    const auto bindSlot = [&](std::string_view name, auto& slot, HandThing id) {
        field(name, slot);
        // The handler runs after Bind has returned, so id is copied into it.
        field.OnClick(name, [this, id] { SwitchHuoba(id); });
    };
    bindSlot("toolHuoba", toolHuoba, HandThing::Torch);
    bindSlot("toolStone", toolStone, HandThing::Stone);
    bindSlot("toolZuzi", toolZuzi, HandThing::Fork);
    bindSlot("toolGong", toolGong, HandThing::Bow);
    bindSlot("toolBaozhu", toolBaozhu, HandThing::Firecracker);
    bindSlot("toolFish", toolFish, HandThing::FishingRod);
    field.State("toolId", toolId);
}

void ToolManager::OnCreate() {
    if (PrefsUtil::GetShopThingStatus(ShopThing::ThrowThingAdd2) <= 0) return;
    // The caps become 5 stones, 4 forks, 7 arrows and 5 firecrackers; the rod keeps its 5 bait.
    toolStone->extraNum = toolZuzi->extraNum = toolGong->extraNum = toolBaozhu->extraNum = 2;
}

void ToolManager::Switch(HandThing id) {
    // Toggling comes before the check for supplies, so an empty bow can still be put away. When
    // something is missing, the old tool stays in hand.
    if (id == toolId) id = HandThing::None;
    if (const auto missing = WhatIsMissing(id, *this)) return LookImageManager::instance->ShowLookImage(*missing);

    toolId = id;
    toolStone->SetLit(id == HandThing::Stone);
    toolZuzi->SetLit(id == HandThing::Fork);
    toolGong->SetLit(id == HandThing::Bow);
    toolBaozhu->SetLit(id == HandThing::Firecracker);
    toolFish->SetLit(id == HandThing::FishingRod);
    // A bow takes both hands.
    if (id == HandThing::Bow) toolHuoba->SetLit(false);

    if (id == HandThing::Stone && TrainManager::IsAt(TrainStep::CatchFrog)) {
        PointTipNewManager::instance->SetDisable();
    }
    PeoplePlayer::instance->SwitchHandThing(id);
}

void ToolManager::SwitchHuoba(HandThing id) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (id == HandThing::Torch) {
        if (!player.ifSleeping()) player.SwitchHandThing(id);
        return;
    }
    const bool isFree = player.CanHandThing();
    // None, which puts the tool away, passes without these checks. A tap on the tool in hand does
    // not, since its id becomes None only in Switch.
    if (id != HandThing::None) {
        if (!isFree) return;
        if (HealthManager::instance->IsExhausted())
            return LookImageManager::instance->ShowLookImage(ImageMsg::LoseTili);
    }
    Switch(id);
}

void ToolManager::ifShowHuoba(bool show) {
    toolHuoba->SetLit(show);
    if (!show) return ActionManager::instance->HideHuobaBtn();
    if (toolId != HandThing::Firecracker) ActionManager::instance->ShowHuobaBtn();
}

bool ToolManager::CheckIfCanGetBaozhu() const {
    // A torch that is only carried will do.
    return PeoplePlayer::instance->Around().Fire() || toolHuoba->IsOwned();
}

void ToolManager::GetHuobaStart() {
    ifShowHuoba(true);
    // Switching toggles, and would put away a torch that is in the hand already.
    if (!PeoplePlayer::instance->InHands().IsHuobaInHand()) SwitchHuoba(HandThing::Torch);
    toolHuoba->SetToolHuobaEnable();
    // SetLeftTime reports only a change of size, so a new torch that replaces one still burning
    // big needs this call.
    PeoplePlayer::instance->ChangeHuobaScale(true);
}
