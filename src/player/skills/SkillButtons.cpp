/*
 * Runs the cool-down of a skill button and holds what each skill does. A tap goes through
 * ShowTheSkill, which checks the clock, then sleep, then Refuses, and only then starts the
 * cool-down and calls Use. OnFrame counts down until SkillIsOk brightens the icon again. A time of
 * zero or less means ready.
 */
#include "player/skills/SkillButtons.h"

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "level/DayManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "player/PeoplePlayer.h"
#include "player/people/Rules.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr float kReadyAlpha = 0.8f;
constexpr float kCoolingAlpha = 0.5f;

}  // namespace

void SkillButton::Bind(engine::Fields& field) {
    field("icon", icon);
    field("timeText", timeText);
    field("audioPlay", audioPlay);
    field.OnClick("button", [this] { ShowTheSkill(); });
    field.State("time", time);
}

void SkillButton::OnStart() {
    SkillIsOk();
}

void SkillButton::OnFrame() {
    if (time <= 0) return;
    if (CountDown(time)) return SkillIsOk();
    if (CountDown(djs)) ShowTimeText();
}

void SkillButton::ShowTheSkill() {
    if (time > 0) return;
    if (PeoplePlayer::instance->ifSleeping()) return Say(LangKey::SleepSoGood);
    // All refusals come before the clock is set, so a refused tap costs no cool-down.
    if (Refuses()) return;
    time = maxTime;
    icon->color.a = kCoolingAlpha;
    ShowTimeText();
    Use();
}

std::string SkillButton::TimeText(float seconds) {
    // The fraction is dropped and the seconds are not padded: 125.9 becomes 125, shown as "2:5".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

// The quake and the shield both keep this check; the bird's-eye view replaces it with one for
// night.
bool SkillButton::Refuses() {
    return PeoplePlayer::instance->NoDibaoTianxing();
}

void SkillButton::PlaySound() {
    SoundUtil::Play(audioPlay);
}

void SkillButton::SkillIsOk() {
    icon->color.a = kReadyAlpha;
    timeText->text.clear();
}

void SkillButton::ShowTimeText() {
    // Starts the next second of waiting, so the label is rewritten once a second and not in each
    // frame.
    djs = 1;
    timeText->text = TimeText(time);
}

void BirdEyesSkill::ShowSkillBySefra() {
    PlaySound();
    MapManager::instance->ShowTheBirdEyes();
}

bool BirdEyesSkill::Refuses() {
    if (!DayManager::instance->IfNight()) return false;
    Say(LangKey::SoDarkNow);
    return true;
}

void BirdEyesSkill::Use() {
    constexpr int kFarSeeingGourd = 4;
    ShowSkillBySefra();
    // The stage must match exactly, so using the skill at an earlier or later stage does not move
    // the quest on.
    if (Level::HasQuest(HideTask::SevenHulu) && !OnlineConstants::IsSecondPlayer() &&
        HideTaskManager::instance->GetTaskEnd(HideTask::SevenHulu) == kFarSeeingGourd) {
        HideTaskManager::instance->HuluTryDoing();
    }
}

void DibaoTianxingSkill::Use() {
    PeoplePlayer::instance->DoDibaoTianxing();
    if (engine::Random::Range(0, 10) < 3) Say(LangKey::DibaoTianxing);
}

void SaintSkill::Use() {
    PeoplePlayer::instance->ShowWudi();
    PlaySound();
}
