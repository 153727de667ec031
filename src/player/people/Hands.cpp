#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "level/DayManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"

void PeoplePlayer::SwitchHandThing(HandThing id) {
    ActionManager& buttons = *ActionManager::instance;
    ToolManager& tools = *ToolManager::instance;
    if (id != HandThing::Torch) ShowHandThing(id);
    switch (id) {
        case HandThing::None: buttons.HideThrowBtn(); break;
        case HandThing::Torch:
            if (!IsHuobaInHand()) {
                LightTorch();
                break;
            }
            HuobaEndTime();
            // A firecracker needs a flame.
            if (handThingId == HandThing::Firecracker && !lastMyFire) tools.Switch(HandThing::None);
            break;
        case HandThing::Stone:
        case HandThing::Fork: buttons.ShowThrowBtn(); break;
        case HandThing::Bow:
            buttons.ShowThrowBtn();
            if (IsHuobaInHand()) HideTorch();
            buttons.HideHuobaBtn();
            break;
        case HandThing::Firecracker:
            buttons.ShowThrowBtn();
            if (tools.toolHuoba->IsOwned() && !IsHuobaInHand()) LightTorch();
            break;
        case HandThing::FishingRod: buttons.ShowFishingBtn(); break;
    }
    if (id != HandThing::None && id != HandThing::Torch) {
        HandWupingManager::instance->PlayAddThingSound(Wuping::FireWood);
    }
    SwitchHandThingToServer();
}

void PeoplePlayer::ShowHandThing(HandThing id) {
    handThingId = id;
    throwStoneHand->SetActive(id == HandThing::Stone);
    throwZuziHand->SetActive(id == HandThing::Fork);
    throwBaozhuHand->SetActive(id == HandThing::Firecracker);
    throwGong->SetActive(id == HandThing::Bow);
    SetBowDrawn(false);
    fishingLine.ShowRod(id == HandThing::FishingRod);
}

void PeoplePlayer::SetBowDrawn(bool drawn) {
    throwGongClose->SetActive(!drawn);
    throwGongOpen->SetActive(drawn);
}

void PeoplePlayer::GetTheMengguGong() {
    constexpr int kExtraDamage = 2;
    gongSpriteHand->sprite = mengguGong;
    GameData::gongAttackExtra = kExtraDamage;
}

bool PeoplePlayer::IsHuobaInHand() const {
    return huobaHand->IsActiveSelf();
}

void PeoplePlayer::LightTorch() {
    if (water.IsSwimming()) return;
    ToolManager& tools = *ToolManager::instance;
    huobaHand->SetActive(true);
    tools.ifShowHuoba(true);
    DayManager::instance->BuildPeopleFirePoint(Owner(), nameTag, tools.toolHuoba->IfBigHuoba());
    // The bow takes both hands.
    if (handThingId == HandThing::Bow) {
        tools.SwitchHuoba(HandThing::None);
        ShowHandThing(HandThing::None);
        ActionManager::instance->HideThrowBtn();
    }
}

void PeoplePlayer::HideTorch() {
    DayManager::instance->RemovePeopleFirePoint(nameTag);
    huobaHand->SetActive(false);
}

void PeoplePlayer::HuobaEndTime() {
    HideTorch();
    if (!isNpc) ToolManager::instance->ifShowHuoba(false);
    SwitchHandThingToServer();
}

void PeoplePlayer::ChangeHuobaScale(bool ifbig) {
    constexpr std::array kBigFire{0.6f, 0.03f, 0.3f}, kLittleFire{0.35f, 0.01f, 0.15f};
    const auto& sizes = ifbig ? kBigFire : kLittleFire;
    DayManager::instance->ChangePeopleFireScale(nameTag, ifbig);
    for (size_t i = 0; i < sizes.size(); ++i) torchFx[i]->size = sizes[i];
    huobaFireObj->SetScale(sizes.front() / kBigFire.front());
    ChangeHandFireToServer(ifbig);
}

void PeoplePlayer::DestroyTheHuobaPoint() {
    DayManager::instance->DestroyPeopleFirePoint(nameTag);
}

void PeoplePlayer::ShowDefaultTool(DefaultTool id) {
    if (id == DefaultTool::Item) {
        const float scale = lastKillThing == Wuping::YibeiBox ? 0.25f : 0.7f;
        openThing->sprite = BuildUtil::GetWupingSprite(lastKillThing);
        openThing->Owner().SetScale({-scale, scale, scale});
    }
    shownTool = id;
    defaultTools.at(static_cast<size_t>(id))->SetActive(true);
    ShowDefaultToolToServer(id);
}

void PeoplePlayer::HideDefaultTool() {
    shownTool = DefaultTool::Item;
    for (const Part& tool : defaultTools) tool->SetActive(false);
    fishingLine.ShowRodAgain(handThingId == HandThing::FishingRod);
    ShowDefaultToolToServer(std::nullopt);
}
