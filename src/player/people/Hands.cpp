/*
 * Keeps the pictures in the survivor's hands in step with what he holds, and ties them to the
 * buttons, the ToolManager, the fire points and the server. Hands just switches pictures and
 * remembers the held thing and the shown tool; the PeoplePlayer methods add the rules.
 * SwitchHandThing takes a change of weapon, rod or torch and ends by sending the new state. The
 * torch is tracked apart from the held thing, by whether its picture is active, so it can burn
 * beside a stone or a firecracker but not beside the bow.
 */
#include "player/people/Hands.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "level/DayManager.h"
#include "online/PlayerMessages.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"

void Hands::Bind(engine::Fields& field) {
    field("openThing", itemInHand);
    field("defaultTools", tools);
    field("huobaHand", torch);
    field("huobaFireObj", flame);
    field("torchFx", torchFx);
    field("throwStoneHand", stone);
    field("throwZuziHand", fork);
    field("throwBaozhuHand", firecracker);
    field("throwGong", bow);
    field("throwGongClose", bowUndrawn);
    field("throwGongOpen", bowDrawn);
    field("gongSpriteHand", bowPicture);
    field("mengguGong", mongolBow);
}

// Turns on the picture that matches `id` and turns off the others, so None and FishingRod leave no
// weapon picture. Torch must not be passed, or Held() would return it.
void Hands::Hold(HandThing id) {
    held = id;
    stone->SetActive(id == HandThing::Stone);
    fork->SetActive(id == HandThing::Fork);
    firecracker->SetActive(id == HandThing::Firecracker);
    bow->SetActive(id == HandThing::Bow);
    DrawBow(false);
}

void Hands::DrawBow(bool drawn) {
    bowUndrawn->SetActive(!drawn);
    bowDrawn->SetActive(drawn);
}

void Hands::TakeMongolBow() {
    bowPicture->sprite = mongolBow;
}

bool Hands::IsHuobaInHand() const {
    return torch->IsActiveSelf();
}

void Hands::ShowTorch(bool shown) {
    torch->SetActive(shown);
}

// The arrays follow the order of torchFx. The flame is scaled against the big fire: a big torch
// gives 0.6 / 0.6 = 1, a little one 0.35 / 0.6, about 0.58.
void Hands::SizeTorch(bool big) {
    constexpr std::array kBigFire{0.6f, 0.03f, 0.3f}, kLittleFire{0.35f, 0.01f, 0.15f};
    const auto& sizes = big ? kBigFire : kLittleFire;
    for (size_t i = 0; i < sizes.size(); ++i) torchFx[i]->size = sizes[i];
    flame->SetScale(sizes.front() / kBigFire.front());
}

// Turns one tool on without turning off an earlier one, so HideTools has to run between two
// different tools. `at` throws if the bound list is too short for `id`.
void Hands::ShowTool(DefaultTool id, Wuping item) {
    if (id == DefaultTool::Item) {
        const float scale = item == Wuping::YibeiBox ? 0.25f : 0.7f;
        itemInHand->sprite = BuildUtil::GetWupingSprite(item);
        // The negative x mirrors the picture: YibeiBox gets (-0.25, 0.25, 0.25), other items
        // (-0.7, 0.7, 0.7).
        itemInHand->Owner().SetScale({-scale, scale, scale});
    }
    shownTool = id;
    tools.at(static_cast<size_t>(id))->SetActive(true);
}

void Hands::HideTools() {
    // Item is also the resting value, so ShownTool() alone does not tell whether a tool is
    // visible.
    shownTool = DefaultTool::Item;
    for (const Part& tool : tools) tool->SetActive(false);
}

void PeoplePlayer::SwitchHandThing(HandThing id) {
    ActionManager& buttons = *ActionManager::instance;
    ToolManager& tools = *ToolManager::instance;
    // Passing the torch on would overwrite the held weapon and hide its picture.
    if (id != HandThing::Torch) ShowHandThing(id);
    switch (id) {
        case HandThing::None: buttons.HideThrowBtn(); break;
        // Choosing the torch toggles it: it is lit if its picture is off and put out if it is on.
        case HandThing::Torch:
            if (!hands.IsHuobaInHand()) {
                LightTorch();
                break;
            }
            HuobaEndTime();
            // A firecracker needs a flame.
            if (hands.Held() == HandThing::Firecracker && !around.Fire()) tools.Switch(HandThing::None);
            break;
        case HandThing::Stone:
        case HandThing::Fork: buttons.ShowThrowBtn(); break;
        case HandThing::Bow:
            buttons.ShowThrowBtn();
            // ShowHandThing has already made the bow the held thing, so a burning torch has to go
            // here.
            if (hands.IsHuobaInHand()) HideTorch();
            buttons.HideHuobaBtn();
            break;
        case HandThing::Firecracker:
            buttons.ShowThrowBtn();
            if (tools.toolHuoba->IsOwned() && !hands.IsHuobaInHand()) LightTorch();
            break;
        case HandThing::FishingRod: buttons.ShowFishingBtn(); break;
    }
    if (id != HandThing::None && id != HandThing::Torch) {
        HandWupingManager::instance->PlayAddThingSound(Wuping::FireWood);
    }
    SwitchHandThingToServer();
}

void PeoplePlayer::ShowHandThing(HandThing id) {
    hands.Hold(id);
    fishingLine.ShowRod(id == HandThing::FishingRod);
}

void PeoplePlayer::SetBowDrawn(bool drawn) {
    hands.DrawBow(drawn);
}

void PeoplePlayer::GetTheMengguGong() {
    constexpr int kExtraDamage = 2;
    hands.TakeMongolBow();
    // Assigned rather than added, so a second call still leaves the bonus at 2.
    GameData::gongAttackExtra = kExtraDamage;
}

// Does nothing while he swims. The fire point is registered under nameTag, the key that HideTorch
// and ChangeHuobaScale use for it later.
void PeoplePlayer::LightTorch() {
    if (water.IsSwimming()) return;
    ToolManager& tools = *ToolManager::instance;
    hands.ShowTorch(true);
    tools.ifShowHuoba(true);
    DayManager::instance->BuildPeopleFirePoint(Owner(), nameTag, tools.toolHuoba->IfBigHuoba());
    // The bow takes both hands.
    if (hands.Held() == HandThing::Bow) {
        tools.SwitchHuoba(HandThing::None);
        ShowHandThing(HandThing::None);
        ActionManager::instance->HideThrowBtn();
    }
}

void PeoplePlayer::HideTorch() {
    DayManager::instance->RemovePeopleFirePoint(nameTag);
    hands.ShowTorch(false);
}

void PeoplePlayer::HuobaEndTime() {
    HideTorch();
    if (!avatar.IsOn()) ToolManager::instance->ifShowHuoba(false);
    SwitchHandThingToServer();
}

void PeoplePlayer::ChangeHuobaScale(bool ifbig) {
    DayManager::instance->ChangePeopleFireScale(nameTag, ifbig);
    hands.SizeTorch(ifbig);
    Announce(player_messages::ChangeHandFire{ifbig});
}

void PeoplePlayer::DestroyTheHuobaPoint() {
    DayManager::instance->DestroyPeopleFirePoint(nameTag);
}

void PeoplePlayer::ShowDefaultTool(DefaultTool id) {
    hands.ShowTool(id, work.Item());
    ShowDefaultToolToServer(id);
}

// The held thing outlasts a piece of work, so the rod is shown again if it is still held. The
// empty optional tells the server that no tool is shown.
void PeoplePlayer::HideDefaultTool() {
    hands.HideTools();
    fishingLine.ShowRodAgain(hands.Held() == HandThing::FishingRod);
    ShowDefaultToolToServer(std::nullopt);
}
