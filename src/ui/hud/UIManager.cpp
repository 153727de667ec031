#include "ui/hud/UIManager.h"

#include "engine/Basics.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Interface.h"
#include "level/ExitManager.h"
#include "level/entry/GameBeforeEnity.h"
#include "player/WorldButtons.h"
#include "tasks/TrainExitManager.h"
#include "ui/adverts/PolyAdsManager.h"
#include "ui/hud/LookWhereManager.h"
#include "world_objects/build_menu/BuildManager.h"

namespace {

void Pause() {
    if (TrainExitManager::instance) return TrainExitManager::instance->OpenExit();
    ExitManager::instance->OpenExit();
}

}  // namespace

void HudGroup::OnStart() {
    hud::UIManager::instance->Add(*this);
}

void HudGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    takesPointer = shown;
}

namespace hud {

void UIManager::Bind(engine::Fields& field) {
    field("peopleStatusBtn", peopleStatusBtn);
    field("whereBtn", whereBtn);
    field("hideAfterBtn", hideAfterBtn);
    field.OnClick("peopleStatusBtn", Pause);
    field.OnClick("whereBtn", [] { LookWhereManager::instance->OpenTip(); });
    field.OnClick("hideBtn", [this] { HideObjs(); });
    field.OnClick("hideAfterBtn", [this] { ShowObjs(); });
}

void UIManager::OnCreate() {
    // A level begins with all in sight, whatever the last one was left with.
    WorldButton::SetAllShown(true);
}

void UIManager::OnFrame() {
    if (!engine::Input::WasKeyPressed(engine::Key::Escape) || engine::Platform::IsIPhone()) return;
    if (adverts::PolyAdsManager::IsShowing()) return;
    // A keyboard steps back from what is open first, as the close button of the frontmost board, list or menu does; a
    // phone's back key pauses over whatever is open.
    const bool keyboard = engine::Platform::Kind() == engine::PlatformKind::Linux;
    if (!keyboard || !engine::Interface::Cancel()) Pause();
}

void UIManager::Add(HudGroup& group) {
    objs.push_back(group);
    group.SetShown(!hideAfterBtn->IsActiveSelf());
}

void UIManager::HideObjs() {
    SetShown(false);
}

void UIManager::ShowObjs() {
    SetShown(true);
    BuildManager::instance->ReCountCailiaoIcons();
    BuildManager::instance->ReCountCailiaoIconsByKnife();
}

void UIManager::SetShown(bool shown) {
    hideAfterBtn->SetActive(!shown);
    for (const engine::Ref<HudGroup>& group : objs) {
        if (group) group->SetShown(shown);
    }
    WorldButton::SetAllShown(shown);
}

void UIManager::SetMengbanDisable() {
    GameBeforeEnity::instance->SetPlayer2Start();
}

}  // namespace hud
