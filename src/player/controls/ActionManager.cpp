/*
 * Switches the action buttons on and off and turns their clicks into calls on the player, his
 * tools and the family. A drop or a build runs from an opening call, through a confirming or
 * cancelling click, to a finishing call that frees his hands. Between them actionId holds what is
 * pending, and it keeps the torch's buttons away. Confirming only starts the action, so
 * DropFinished or BuildFinished has to follow it, or the stick stays disabled.
 */
#include "player/controls/ActionManager.h"

#include "animals/family/SefraManager.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "hud/LookAdTipManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/MoveControl.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "world_objects/build_menu/NeedCailiaoEnity.h"
#include "world_objects/fire/FireManager.h"

namespace {

// The distance to the mother picks the outcome: at 20 he calls out for her, at 8 he says it is her
// turn, and at 1 he says the same and she takes the child.
constexpr float kEarshot = 15, kArmsReach = 2;

constexpr Phrase kWhereAreYou{"塞芙，你在哪~~", "塞芙，你在哪~~", "Where are you~~"};
constexpr Phrase kYourTurn{"你过来抱吧...", "你過來抱吧...", "Your turn..."};
constexpr Phrase kTooMuchRain{"雨太大我就不出去了...", "雨太大我就不出去了...", "Too much rain..."};
constexpr Phrase kTooDark{"天都黑了...", "天都黑了...", "it's dark..."};

using Buttons = std::initializer_list<engine::Ref<engine::Object>>;

void Show(Buttons buttons) {
    for (const auto& button : buttons) button->SetActive(true);
}

void Hide(Buttons buttons) {
    for (const auto& button : buttons) button->SetActive(false);
}

PeoplePlayer& Player() {
    return *PeoplePlayer::instance;
}

// Tells the player why when the place is taken, so callers simply return and leave their buttons
// as they are, for another try elsewhere.
bool CheckSpotIsFree() {
    if (Player().Arms().CheckCanDrop()) return true;
    LookTextManager::instance->ShowLookText(LangKey::CanNotPutThere);
    return false;
}

}  // namespace

// One name both fills the field and hooks up the click. The lambda copies act, because it outlives
// this call. throwBtn is only a field here, with no click bound to it.
void ActionManager::Bind(engine::Fields& field) {
    const auto button = [&](std::string_view name, engine::Ref<engine::Object>& object, void (ActionManager::*act)()) {
        field(name, object);
        field.OnClick(name, [this, act] { (this->*act)(); });
    };
    button("dropBtn", dropBtn, &ActionManager::Drop);
    button("dropNotBtn", dropNotBtn, &ActionManager::DropNot);
    button("dropOkBtn", dropOkBtn, &ActionManager::DropOk);
    button("buildNotBtn", buildNotBtn, &ActionManager::BuildNot);
    button("buildOkBtn", buildOkBtn, &ActionManager::BuildOk);
    button("buildFireBtn", buildFireBtn, &ActionManager::BuildNewFire);
    button("resetHuobaBtn", resetHuobaBtn, &ActionManager::ResetHuobaTime);
    button("fishingDoingBtn", fishingDoingBtn, &ActionManager::FishingDoing);
    button("fastPlayBtn", fastPlayBtn, &ActionManager::FastPlay);
    button("fastPlayCancelBtn", fastPlayCancelBtn, &ActionManager::HideFastPlayBtn);
    button("togetherBtn", togetherBtn, &ActionManager::ClickTogether);
    field("throwBtn", throwBtn);
    field("needCailiaos", needCailiaos);
}

void ActionManager::ShowDropBtn() {
    actionId = Pending::Drop;
    Show({dropBtn});
    HideHuobaBtn();
}

// A carried child is not placed on the ground like a thing but goes to the mother, so that path
// skips the choice of a spot and leaves the stick working.
void ActionManager::Drop() {
    if (Player().Mind().IsLocked()) return;
    if (Player().Arms().CarriesChild()) return HandOverChild();
    Player().ToReadyDrop();
    Hide({dropBtn});
    Show({dropNotBtn, dropOkBtn});
    MoveControl::instance->Disable();
}

void ActionManager::HandOverChild() {
    const float distance = SefraManager::instance->GetBrannocToSefraDistance();
    LookTextManager::instance->ShowLookText(LangUtil::Pick(distance > kEarshot ? kWhereAreYou : kYourTurn));
    if (distance >= kArmsReach) return;
    SefraManager::instance->HungBabyByMother();
    DropFinished();
}

// Goes back to the state ShowDropBtn left: actionId stays Drop, since the thing is still in his
// hands, and so the torch's buttons stay hidden.
void ActionManager::DropNot() {
    Player().ToNotDrop();
    Show({dropBtn});
    Hide({dropNotBtn, dropOkBtn});
    MoveControl::instance->Active();
}

void ActionManager::DropOk() {
    if (!CheckSpotIsFree()) return;
    // The cancel button stays, so the drop can still be called off while it is under way.
    Hide({dropBtn, dropOkBtn});
    Player().ToDoingDrop();
}

// Hides all three, because it is reached both from HandOverChild, with dropBtn showing, and after
// DropOk, with dropNotBtn showing.
void ActionManager::DropFinished() {
    Hide({dropBtn, dropNotBtn, dropOkBtn});
    FreeHands();
}

void ActionManager::Build() {
    actionId = Pending::Build;
    Show({buildNotBtn, buildOkBtn});
    // HideThrowBtn tries to bring the torch's buttons back. actionId is already Build, so
    // ShowHuobaBtn refuses, and the next call hides those that were showing before.
    HideThrowBtn();
    HideHuobaBtn();
    MoveControl::instance->Disable();
}

// As with DropOk, the cancel button remains and the stick stays off until BuildFinished or
// BuildNot.
void ActionManager::BuildOk() {
    if (!CheckSpotIsFree()) return;
    Hide({buildOkBtn});
    Player().ToDoingBuild();
}

void ActionManager::BuildNot() {
    Player().ToNotBuild();
    BuildFinished();
    HandWupingManager::instance->RemoveSyncBuildTag();
}

void ActionManager::BuildFinished() {
    Hide({buildNotBtn, buildOkBtn});
    FreeHands();
}

void ActionManager::FreeHands() {
    // Must come before BringBackHuobaBtn, because ShowHuobaBtn returns at once while anything is
    // pending.
    actionId = Pending::Nothing;
    MoveControl::instance->Active();
    BringBackHuobaBtn();
}

// Throwing and fishing exclude each other: showing either button hides the other, and both push
// out the torch's buttons.
void ActionManager::ShowThrowBtn() {
    Show({throwBtn});
    Hide({fishingDoingBtn});
    HideHuobaBtn();
}

// The torch's buttons return only if the torch burns and toolId is None by now, so a tool has to
// be put away before this is called.
void ActionManager::HideThrowBtn() {
    Hide({throwBtn, fishingDoingBtn});
    BringBackHuobaBtn();
}

void ActionManager::ShowFishingBtn() {
    Show({fishingDoingBtn});
    Hide({throwBtn});
    HideHuobaBtn();
}

void ActionManager::HideFishingBtn() {
    Hide({fishingDoingBtn});
}

void ActionManager::FishingDoing() {
    Player().TodoFishing();
}

// The torch's buttons have the lowest claim: a lesson, a tool in hand or a pending drop or build
// keeps them away. A call that is refused hides nothing.
void ActionManager::ShowHuobaBtn() {
    const bool toolHasButton = ToolManager::instance->toolId != HandThing::None;
    if (Level::Rules().lesson || toolHasButton || actionId != Pending::Nothing) return;
    Show({buildFireBtn, resetHuobaBtn});
    // Has to follow Show, or the icons would skip the count and appear with old figures.
    ReCountHuobaCailiao();
}

void ActionManager::HideHuobaBtn() {
    Hide({buildFireBtn, resetHuobaBtn});
}

void ActionManager::BringBackHuobaBtn() {
    if (ToolManager::instance->toolHuoba->IfHuobaFire()) ShowHuobaBtn();
}

// The material icons sit on the torch's buttons, and do nothing while those are hidden.
void ActionManager::ReCountHuobaCailiao() {
    for (const auto& icons : needCailiaos) icons->CheckVisible();
}

void ActionManager::ReCountHuobaCailiaoBySingle(Wuping wp) {
    for (const auto& icons : needCailiaos) icons->CheckVisibleBySingle(wp);
}

// Goes by the counts the caller passes in.
void ActionManager::ReCountHuobaCailiaoByDetail(const WupingCounts& cailiao) {
    for (const auto& icons : needCailiaos) icons->CheckVisibleByCailiao(cailiao);
}

void ActionManager::ResetHuobaTime() {
    if (!Player().DoingSomething()) ToolManager::instance->ResetHuobaTime();
}

// Rain stops a new fire and shows a picture as the reason, except in levels whose rules are
// frozen. A player busy with something else gets no message.
void ActionManager::BuildNewFire() {
    if (WeatherManager::instance->IsRaining() && !Level::Rules().frozen) {
        return LookImageManager::instance->ShowLookImage(ImageMsg::WeatherRain);
    }
    if (!Player().DoingSomething()) ToolManager::instance->BuildNewFire();
}

// Offered at night only, and not to the second player online. It takes the place of togetherBtn,
// just as ShowTogetherBtn(true) hides this pair.
void ActionManager::ShowFastPlayBtn() {
    if (!DayManager::instance->IfNight() || OnlineConstants::IsSecondPlayer()) return;
    Show({fastPlayBtn, fastPlayCancelBtn});
    Hide({togetherBtn});
}

void ActionManager::HideFastPlayBtn() {
    Hide({fastPlayBtn, fastPlayCancelBtn});
}

// Skips nothing itself: it opens the tip, or, while an animal is after him, says why the night
// cannot be skipped. SureFastPlay does the skipping.
void ActionManager::FastPlay() {
    if (!Player().Mind().IsChased()) return LookAdTipManager::instance->OpenNightToDayTip();
    GMManager::instance->ShowText(LangUtil::GetValue(LangKey::BeSeeByDangerAnimal), 4);
}

void ActionManager::SureFastPlay() {
    HideFastPlayBtn();
    DayManager& day = *DayManager::instance;
    // Read once before the clock moves, so that day, health, torch and fires all advance by the
    // same time. By day it is 0 and nothing is skipped, though the buttons are gone by then.
    const float seconds = day.IfNight() ? day.GetLeftNightTime() : 0;
    if (seconds <= 0 || !HealthManager::instance->IfCanFastPlay(seconds)) return;
    day.FastPlayDayTime(seconds);
    HealthManager::instance->FastPlayHealth(seconds);
    ToolManager::instance->FastPlayHuoba(seconds);
    FireManager::instance->FastPlay(seconds);
}

void ActionManager::ShowTogetherBtn(bool isShow) {
    if (DayManager::instance->IfNight() || Player().Mind().IsChased()) return;
    togetherBtn->SetActive(isShow);
    if (isShow) HideFastPlayBtn();
}

// Asks about the night again, since a button shown by day may still be there after dark. In
// pouring rain or darkness she answers with a refusal instead of following.
void ActionManager::ClickTogether() {
    Hide({togetherBtn});
    SefraManager& family = *SefraManager::instance;
    if (WeatherManager::instance->IsPouring()) return family.SefraSpeekText(LangUtil::Pick(kTooMuchRain), 2);
    if (DayManager::instance->IfNight()) return family.SefraSpeekText(LangUtil::Pick(kTooDark), 2);
    family.LetSefraFollow();
}
