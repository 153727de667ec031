/*
 * Adds golden carrots to the stored balance and then animates the gain. The payment is made before
 * the animation starts, so stopping the show early costs the player nothing. Show runs its phases
 * one after another and finishes through EndShow; a new payment stops a running show and starts
 * afresh.
 */
#include "ui/adverts/AddGoldLuoboManager.h"

#include "engine/Basics.h"
#include "persistence/PrefsUtil.h"

namespace {

constexpr float kSlideTime = 2, kSlideSpeed = 30;
constexpr float kCountTime = 1;
// The last phase, in seconds before its end.
constexpr float kPulseTime = 2.5f, kPulsePeak = 1.7f, kPulseHalfWidth = 0.3f, kFadeTime = 0.5f;

}  // namespace

namespace adverts {

void AddGoldLuoboManager::Bind(engine::Fields& field) {
    field("content", content);
    field("fade", fade);
    field("numText", numText);
}

void AddGoldLuoboManager::OnCreate() {
    startPosition = content->AnchoredPosition();
}

void AddGoldLuoboManager::SetAddGoldShow(int num) {
    if (num <= 0) return;
    // Read before the payment, so that Count can climb from the old balance: with 10 owned and 4
    // gained it shows 10, then 11 to 14, one step every 0.25 s.
    const int lastGold = PrefsUtil::GetGoldLuoboNum();
    PrefsUtil::AddGoldLuoboNum(num);
    StopSequences();
    Start(Show(lastGold, num));
}

void AddGoldLuoboManager::EndShow() {
    StopSequences();
    content->Owner().SetActive(false);
}

engine::Sequence AddGoldLuoboManager::Show(int lastGold, int addGold) {
    numText->text = fmt::format("+{}", addGold);
    // An interrupted show may have left the group faded or enlarged.
    fade->alpha = 1;
    content->Owner().SetScale(1);
    content->Owner().SetActive(true);
    co_await Slide();
    co_await Count(lastGold, addGold);
    co_await PulseAndFade();
    EndShow();
}

engine::Sequence AddGoldLuoboManager::Slide() {
    for (float time = 0; time < kSlideTime; time += engine::Time::RealDelta()) {
        content->SetAnchoredPosition(startPosition + engine::Vec2(kSlideSpeed * time, 0));
        co_await engine::NextFrame();
    }
}

engine::Sequence AddGoldLuoboManager::Count(int lastGold, int addGold) {
    numText->text = std::to_string(lastGold);
    for (int step = 1; step <= addGold; ++step) {
        co_await engine::RealSeconds(kCountTime / addGold);
        numText->text = std::to_string(lastGold + step);
    }
}

engine::Sequence AddGoldLuoboManager::PulseAndFade() {
    for (float left = kPulseTime; left > 0; left -= engine::Time::RealDelta()) {
        // `left` falls from 2.5 to 0: the scale stays 1 until 2.0, peaks at 1.3 when 1.7 is left
        // and is back at 1 by 1.4. The fade begins at 0.5.
        content->Owner().SetScale(1 + std::max(0.f, kPulseHalfWidth - std::abs(left - kPulsePeak)));
        fade->alpha = std::min(1.f, left / kFadeTime);
        co_await engine::NextFrame();
    }
}

}  // namespace adverts
