/*
 * Runs a whirlpool that hands out one gem per stage and moves on after each. BeShow places it by
 * the stage and registers it. GetTheBaoshi then gives the gem, raises the stage and starts a fade,
 * which OnFrame counts down before ComeUp shows it at the next place. The place itself is set when
 * the gem is given, before the fade ends.
 */
#include "quests/palau/HideTaskSevenBaoshi.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/HideTaskManager.h"
#include "world_objects/Yield.h"

namespace {

// Stages 0 to 6 each have a turn in kTurns; stage 7 means the line is done.
constexpr int kLastStage = 6;
constexpr float kSpinDegreesPerSecond = 40;

/// Where it turns at each stage, and the gem that it gives there.
struct Turn {
    engine::Vec3 at;
    Wuping gem;
};
constexpr std::array<Turn, kLastStage + 1> kTurns{{
    {{146.83f, 0, 104.95f}, Wuping::GreenBaoshi},
    {{12.87f, 0, -3.92f}, Wuping::RedBaoshi},
    {{20.31f, 0, -128.19f}, Wuping::YellowBaoshi},
    {{262.55f, 0, -27.66f}, Wuping::OrangeBaoshi},
    {{-145.94f, 0, 69.25f}, Wuping::QingBaoshi},
    {{-70.81f, 0, 149.77f}, Wuping::ZiBaoshi},
    {{-268.1f, 0, -80}, Wuping::BlueBaoshi},
}};
constexpr engine::Vec3 kGone{1000, 0, 1000};

int Stage() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::SevenBaoshi);
}

bool InPlay(int stage) {
    return stage >= 0 && stage <= kLastStage;
}

}  // namespace

void HideTaskSevenBaoshi::Bind(engine::Fields& field) {
    QuestWhirlpool::Bind(field);
    field("xuanwoRender", xuanwoRender);
    field("hideTime", hideTime);
    field.State("startHide", startHide);
    field.State("baoshiCome", baoshiCome);
}

// Keeps the full length, because OnFrame counts hideTime down and ComeUp refills it from here.
void HideTaskSevenBaoshi::OnCreate() {
    fadeSeconds = hideTime;
}

engine::Vec3 HideTaskSevenBaoshi::GetVectPos(int stage) {
    return InPlay(stage) ? kTurns[stage].at : kGone;
}

void HideTaskSevenBaoshi::BeShow(engine::Vec3, float, std::string_view tag, int, bool) {
    nameTag = tag;
    const int stage = Stage();
    if (!InPlay(stage) || OnlineConstants::IsSecondPlayer()) {
        BeHidden();
    } else {
        targetPos = GetVectPos(stage);
        ComeUp();
        quests::HideTaskManager::instance->sevenBaoshi = this;
    }
    isShow = true;
}

void HideTaskSevenBaoshi::BeHidden() {
    Owner().SetActive(false);
}

// The float's height is dropped, as the places all lie at height 0. While the whirlpool fades,
// targetPos is already the next place, so the old one no longer counts.
bool HideTaskSevenBaoshi::CheckCanFishBaoshi(engine::Vec3 point) const {
    return engine::Distance(engine::Vec3(point.x, 0, point.z), targetPos) < kReach;
}

void HideTaskSevenBaoshi::GetTheBaoshi(int end) {
    // baoshiCome holds from the gift until ComeUp, so a second catch during the fade gives
    // nothing.
    if (!InPlay(end) || baoshiCome) return;
    Yield::Give({{kTurns[end].gem, 1}});
    HideTaskManager& quests = *HideTaskManager::instance;
    end == 0 ? quests.SetTaskToEndWithPoint(HideTask::SevenBaoshi, 1)
             : quests.SetTaskToEnd(HideTask::SevenBaoshi, end + 1);
    // After the last gem, end + 1 is 7 and this yields kGone; OnFrame then hides the whirlpool
    // instead of raising it.
    targetPos = GetVectPos(end + 1);
    startHide = true;
    baoshiCome = true;
}

void HideTaskSevenBaoshi::OnFrame() {
    const float delta = engine::Time::Delta();
    spin = std::fmod(spin + kSpinDegreesPerSecond * delta, 360.f);
    xuanwoRender->Owner().SetYaw(spin);
    if (!startHide) return;

    hideTime -= delta;
    SetAlpha(xuanwoRender->color.a - delta);
    if (hideTime > 0) return;
    startHide = false;
    // Kind 1164 is made once as the level loads and never streamed again, so it comes up at its next place itself.
    InPlay(Stage()) ? ComeUp() : BeHidden();
}

void HideTaskSevenBaoshi::ComeUp() {
    Owner().SetPosition(targetPos);
    Owner().SetScale(1);
    Owner().SetActive(true);
    baoshiCome = false;
    startHide = false;
    hideTime = fadeSeconds;
    SetAlpha(1);
}

void HideTaskSevenBaoshi::SetAlpha(float alpha) {
    xuanwoRender->color = engine::Color{1, 1, 1, std::max(alpha, 0.f)};
}
