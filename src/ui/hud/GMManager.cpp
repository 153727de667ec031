/*
 * Draws the toast and the progress display, and runs a periodic check of the player's stats. The
 * toast fades on every frame, while the check waits for its own timer and is left out in lessons.
 * A check sets the warning icons, then has the player speak of the danger or, if there is none, of
 * a lesser trouble, and last of all tests for death.
 */
#include "ui/hud/GMManager.h"

#include "account/AccountUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "level/DayManager.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/BrannocTalkManager.h"
#include "ui/hud/FloatingMessage.h"

namespace {

// Stamina has no danger limit in the check, only this threshold for a remark.
constexpr float kTiredTili = 250;

/// About the most pressing of the smaller troubles.
void Remark(const HealthManager& stats, const PeoplePlayer& player) {
    using enum BrannocTalkType;
    // Each test returns, so one check brings at most one remark, and the order is the priority.
    // This runs only when no stat is in danger, so the multiples mark a band above the limit: food
    // is remarked on from 1 up to 3 times its limit.
    BrannocTalkManager& voice = *BrannocTalkManager::instance;
    if (player.Mind().IsChased()) return voice.BrannocTalk(RunWithDangerAnimal);
    if (stats.myShiwuNum < 3 * Constants::shiwuDangerMax) return voice.BrannocOrSefraTalk(InHungry);
    if (stats.myWaterNum < 2.5f * Constants::waterDangerMax) return voice.BrannocOrSefraTalk(InThirsty);
    if (stats.myHealthNum < 2 * Constants::healthDangerMax) return voice.BrannocTalk(InLowHealthy);
    if (stats.myTiliNum < kTiredTili) return voice.BrannocTalk(InLowPower);

    // Rain and night are worth a remark only away from both camp and fire.
    if (player.Around().Camp() || player.Around().Fire()) return;
    if (WeatherManager::instance->IsPouring() && !Level::Rules().snowy) return voice.BrannocOrSefraTalk(OutWhenRain);
    if (DayManager::instance->IfNight()) voice.BrannocOrSefraTalk(OutWhenNight);
}

void Die() {
    // The second player of an online game dies through his own `ToDie`: no game over opens here
    // and no death is added to the ranking.
    if (OnlineConstants::IsSecondPlayer()) return PeoplePlayer::instance->ToDie();
    ExitManager::instance->OpenGameOver();
    AccountUtil::AddRankingParam(RankingParam::DieRanking, GameData::gameLevel, 1);
}

}  // namespace

namespace hud {

void GMManager::Bind(engine::Fields& field) {
    field("toast", toast);
    field("text", text);
    field("jinduObj", jinduObj);
    field("jinduText", jinduText);
    field("jinduFill", jinduFill);
    field("dangerZone", dangerZone);
    field("foodDangerIcon", foodDangerIcon);
    field("waterDangerIcon", waterDangerIcon);
    field("healthDangerIcon", healthDangerIcon);
}

void GMManager::OnStart() {
    SetMouse();
}

void GMManager::SetMouse() {
    dangerZone->target = PeoplePlayer::instance->GetHeadTopPoint();
}

void GMManager::OnFrame() {
    // Stands before the lesson test, so that toasts fade in lessons too.
    if (time > 0) FadeToast();
    if (Level::Rules().lesson) return;
    dangerCheckTime -= engine::Time::Delta();
    if (dangerCheckTime > 0) return;
    // Set anew on each check, and it starts full, so the first check comes ten seconds in, not at
    // once.
    dangerCheckTime = kDangerCheckSeconds;
    CheckDanger();
}

void GMManager::ShowText(std::string_view msg, float nextTime) {
    time = nextTime;
    text->text = msg;
    // Starts unseen, and `FadeToast` brings it in over the next frames. A time of zero or less
    // hides the toast straight away.
    toast->alpha = 0;
    toast->Owner().SetActive(time > 0);
}

void GMManager::HideText() {
    time = 0;
    toast->Owner().SetActive(false);
}

void GMManager::FadeToast() {
    // Real time, unlike the danger timer, so a toast still runs out while the game's time is
    // stopped.
    time -= engine::Time::RealDelta();
    toast->alpha = FadeMessage(toast->alpha, time, engine::Time::RealDelta());
    if (time <= 0) HideText();
}

void GMManager::ShowJinduObj() {
    SetJinduValue(0);
    jinduObj->SetActive(true);
}

void GMManager::SetJinduValue(int val) {
    jinduText->text = std::to_string(val) + "%";
    // The fill is a fraction: 45 writes "45%" and fills 0.45. The value is not clamped, so callers
    // pass 0 to 100.
    jinduFill->fill = static_cast<float>(val) / 100;
}

void GMManager::HideJinduObj() {
    jinduObj->SetActive(false);
}

void GMManager::CheckDanger() {
    const HealthManager& stats = *HealthManager::instance;
    const bool starving = stats.myShiwuNum < Constants::shiwuDangerMax;
    const bool parched = stats.myWaterNum < Constants::waterDangerMax;
    const bool ailing = stats.myHealthNum < Constants::healthDangerMax;
    const bool inDanger = starving || parched || ailing;
    foodDangerIcon->SetActive(starving);
    waterDangerIcon->SetActive(parched);
    healthDangerIcon->SetActive(ailing);
    // The zone holds for all three icons and is active as long as at least one of them is.
    dangerZone->Owner().SetActive(inDanger);

    if (inDanger) {
        BrannocTalkManager::instance->BrannocTalk(BrannocTalkType::TinengDanger);
    } else {
        Remark(stats, *PeoplePlayer::instance);
    }
    PeoplePlayer::instance->ResetSpeed();
    if (stats.IfDie()) Die();
}

}  // namespace hud
