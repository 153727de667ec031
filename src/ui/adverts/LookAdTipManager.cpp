/*
 * Runs the dialog that trades an advert or golden carrots for a help in the level. Each opening
 * stores the kind of help, and where needed its task or item, and the later steps act on these
 * stored values. Carrots are taken and the help given within the click. An advert goes through
 * PolyAdsManager and comes back as a flag that OnFrame picks up. Both ways meet in EndTheAds,
 * which gives the help and closes the dialog.
 */
#include "ui/adverts/LookAdTipManager.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "level/DituManager.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/voice/PeopleSound.h"
#include "tasks/TaskManager.h"
#include "ui/adverts/PolyAdsManager.h"
#include "ui/hud/LookWhereManager.h"

namespace {

constexpr int kAdvertCoolDown = 60;
// Seconds after an opening during which another one is refused.
constexpr float kOpenGuard = 1;

constexpr std::pair<LookAdType, int> kPriceRows[] = {
    {LookAdType::NewTask, 2},    {LookAdType::ChangeTask, 1},   {LookAdType::LookWupingWhere, 3},
    {LookAdType::NightToDay, 2}, {LookAdType::BuyDituMap, 200},
};
constexpr Table<LookAdType, int> kPrices{kPriceRows};

/// Lets time run again. False for a pause in an online game, which is the partner's too and not the dialog's to end.
bool ResumeTime() {
    if (engine::Time::Scale() == 0 && OnlineConstants::IsOnline()) return false;
    // A scale above 1 is left alone; only stopped or slowed time goes back to 1.
    if (engine::Time::Scale() < 1) engine::Time::SetScale(1);
    return true;
}

/// A search that night would hide is refused before it is paid for.
bool RefusesHelp(LookAdType help) {
    return help == LookAdType::LookWupingWhere && MapManager::instance->RefusesSearch();
}

bool CanBeFound(Wuping item) {
    // The item must be in the general set of findable items and also in the list of the current
    // place.
    return PlaceConstants::couldFindWuping.contains(item) &&
           std::ranges::count(PlaceManager::instance->Definition()->ListCouldFindWupings(), item) > 0;
}

}  // namespace

namespace adverts {

void LookAdTipManager::Bind(engine::Fields& field) {
    field("tipBox", tipBox);
    field("tipText", tipText);
    field("goldNumText", goldNumText);
    field("goldNumText2", goldNumText2);
    field("adText", adText);
    field("defaultIconObj", defaultIconObj);
    field("wupingIconImage", wupingIconImage);
    field("canBuyBtn", canBuyBtn);
    field("canNotBuyBtn", canNotBuyBtn);
    field("canLookAdBtn", canLookAdBtn);
    field("canNotLookAdBtn", canNotLookAdBtn);
    field.OnClick("CanBuyBtn", [this] { CostGoldLuobo(); });
    field.OnClick("CanNotBuyBtn", [this] { OpenBuyGoldLuobo(); });
    field.OnClick("CanLookAdBtn", [this] { PlayVideoAds(); });
    field.OnClick("CloseBtn", [this] { CloseTip(); });
    field.State("tipOpen", tipOpen);
    field.State("adType", adType);
    field.State("adTimeCd", adTimeCd);
}

void LookAdTipManager::OnStart() {
    // An online partner or a tool enters a level without passing level select.
    PrefabUtil::CreatePolyAds();
}

void LookAdTipManager::OnFrame() {
    // The flag is cleared as it is read, so one watched advert gives one help.
    if (std::exchange(endLookAd, false)) EndTheAds(Payment::Advert);
    if (clickTimeCd > 0) clickTimeCd -= engine::Time::Delta();
    if (adTimeCd > 0) TickCoolDown();
}

void LookAdTipManager::OpenNewTaskTip() {
    if (CanOpen()) Open(LookAdType::NewTask, LangUtil::GetValue(LangKey::GiveNewAd));
}

void LookAdTipManager::OpenChangeTaskTip(int id) {
    // Checked before the tag is stored: a refused call must not change the task that an already
    // open dialog will replace.
    if (!CanOpen()) return;
    intTag = id;
    Open(LookAdType::ChangeTask, LangUtil::GetValue(LangKey::SwitchAd));
}

void LookAdTipManager::OpenWupingWhereTip(Wuping wp) {
    if (!CanOpen()) return;
    wupingTag = wp;
    Open(LookAdType::LookWupingWhere,
         LangUtil::Format(LangKey::LookWhereIsWuping, BuildUtil::GetWupingName(wp).value_or("")),
         BuildUtil::GetWupingSprite(wp));
}

void LookAdTipManager::OpenNightToDayTip() {
    if (!CanOpen()) return;
    if (!GameData::nightToDayNeedAds) return ActionManager::instance->SureFastPlay();
    Open(LookAdType::NightToDay, LangUtil::GetValue(LangKey::NightToDay));
}

// Leaves the dialog alone when it is open for another kind of help.
void LookAdTipManager::CloseNightToDayTip() {
    if (tipOpen && adType == LookAdType::NightToDay) CloseTip();
}

void LookAdTipManager::OpenBuyDituMapTip() {
    if (CanOpen()) Open(LookAdType::BuyDituMap, LangUtil::GetValue(LangKey::BuyDituMap));
}

void LookAdTipManager::CloseTip() {
    // While an online game is paused the dialog stays open, since closing it would let time run.
    if (!ResumeTime()) return;
    tipOpen = false;
    tipBox->SetActive(false);
}

bool LookAdTipManager::CanOpen() const {
    return !Level::Rules().lesson && clickTimeCd <= 0;
}

void LookAdTipManager::Open(LookAdType type, std::string question, engine::Sprite itemIcon) {
    clickTimeCd = kOpenGuard;
    // Must be set before CheckGoldLuoboEnough, which looks up the price by it.
    adType = type;
    tipText->text = std::move(question);
    wupingIconImage->sprite = itemIcon;
    // Helps without an item picture, or an item that has no sprite, show the default icon instead.
    defaultIconObj->SetActive(!itemIcon);
    CheckGoldLuoboEnough();
    tipOpen = true;
    tipBox->SetActive(true);
    if (PeoplePlayer::instance) PeoplePlayer::instance->Sounds().PlayJiemianBoard();
}

int LookAdTipManager::GetNeedCostGoldLuobo() const {
    // The sign serves two uses: the button label shows the cost as a loss, and CostGoldLuobo adds
    // the same number to the balance. A new task, priced 2, gives -2.
    return -kPrices.at(adType);
}

void LookAdTipManager::CheckGoldLuoboEnough() {
    const int cost = GetNeedCostGoldLuobo();
    // With 5 carrots and a price of 3, `cost` is -3 and 5 >= 3 holds, so the buy button appears
    // with -3 on it. Only the label that goes with the outcome is written.
    const bool enough = PrefsUtil::GetGoldLuoboNum() >= -cost;
    (enough ? goldNumText : goldNumText2)->text = std::to_string(cost);
    canBuyBtn->SetActive(enough);
    canNotBuyBtn->SetActive(!enough);
    canLookAdBtn->SetActive(adTimeCd <= 0);
    canNotLookAdBtn->SetActive(adTimeCd > 0);
}

void LookAdTipManager::PlayVideoAds() {
    if (ExitManager::instance->saving) return;
    // The search may have become impossible since the dialog opened, so this is asked again before
    // an advert is spent on it.
    if (RefusesHelp(adType)) return CloseTip();
    if (OnlineConstants::IsOnline()) {
        return GMManager::instance->ShowText(LangUtil::GetValue(LangKey::OnlineCantWatchAds), 3);
    }
    // The dialog stays open with its stored values meanwhile. A reward arrives through
    // CallBackLookAdTip; without one, the player can choose again.
    PolyAdsManager::instance->PlayVideoReword(AdPurpose::LevelHelp);
}

void LookAdTipManager::CostGoldLuobo() {
    if (!ResumeTime() || ExitManager::instance->saving) return;
    if (RefusesHelp(adType)) return CloseTip();
    // The balance is not compared again here; the click comes from the button that
    // CheckGoldLuoboEnough shows when there is enough.
    PrefsUtil::AddGoldLuoboNum(GetNeedCostGoldLuobo());
    EndTheAds(Payment::Carrots);
}

// Only shows a message; the dialog stays open.
void LookAdTipManager::OpenBuyGoldLuobo() {
    GMManager::instance->ShowText(LangUtil::GetValue(LangKey::PleaseRecharge), 2.5f);
}

void LookAdTipManager::EndTheAds(Payment payment) {
    GiveHelp(payment);
    if (payment == Payment::Advert) {
        // Removes the loading message that was put on the toast when the advert was requested.
        GMManager::instance->HideText();
        // Only an advert starts the wait; carrots can be spent again straight away.
        adTimeCd = kAdvertCoolDown;
        ShowCoolDown();
    }
    CloseTip();
}

void LookAdTipManager::GiveHelp(Payment payment) {
    switch (adType) {
        case LookAdType::NewTask: return tasks::TaskManager::instance->ProduceNewTask();
        case LookAdType::ChangeTask: return tasks::TaskManager::instance->ChangeNewTask(intTag);
        case LookAdType::NightToDay: return ActionManager::instance->SureFastPlay();
        case LookAdType::LookWupingWhere:
            // For an item that cannot be found here the search is skipped, but the look-where tip
            // closes either way.
            if (CanBeFound(wupingTag)) MapManager::instance->ShowMyFindThing(wupingTag);
            return LookWhereManager::instance->CloseTip();
        case LookAdType::BuyDituMap:
            // The one help that depends on the payment: carrots and an advert lead to different
            // purchases of the map.
            if (payment == Payment::Carrots) return DituManager::instance->ForEverBuyDitu();
            return DituManager::instance->TempBuyDitu();
    }
}

// Counts whole seconds. Each step starts again from a full 1 and drops any overshoot, so the wait
// can run slightly longer than 60 s but not shorter.
void LookAdTipManager::TickCoolDown() {
    adTimeBetween -= engine::Time::Delta();
    if (adTimeBetween > 0) return;
    adTimeBetween = 1;
    --adTimeCd;
    ShowCoolDown();
    // Swaps the advert buttons back at the end of the wait, for a dialog that is still open.
    if (adTimeCd == 0) CheckGoldLuoboEnough();
}

void LookAdTipManager::ShowCoolDown() {
    adText->text = fmt::format("{}:{}", adTimeCd / 60, adTimeCd % 60);
}

}  // namespace adverts
