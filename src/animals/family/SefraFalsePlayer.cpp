/*
 * Runs the decoy: half a second after creation she begins to follow, and each step decides a
 * course and walks it. canMove is cleared while she is down, which stops her and makes her deaf to
 * further hurts.
 */
#include "animals/family/SefraFalsePlayer.h"

#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr int kHurtsToVanish = 3;
constexpr int kDecoyStage = 5;
constexpr float kDownSeconds = 2, kFadeSeconds = 1;

}  // namespace

void SefraFalsePlayer::Bind(engine::Fields& field) {
    Follower::Bind(field);
    field.State("hurtNum", hurtNum);
}

void SefraFalsePlayer::OnCreate() {
    After(kStartUpSeconds, [this] { StartFollowing(); });
}

void SefraFalsePlayer::OnStep() {
    if (!initEnd || !canMove) return;
    Follow();
    Walk();
}

void SefraFalsePlayer::ToBeHurt() {
    if (!canMove) return;
    canMove = false;
    // Hurts one and two sit her down for two seconds; the third starts the vanishing.
    Start(++hurtNum < kHurtsToVanish ? StandUp() : SefraDisable());
}

engine::Sequence SefraFalsePlayer::StandUp() {
    Halt(Pose::Sit);
    co_await engine::Seconds(kDownSeconds);
    canMove = true;
    Halt();
}

engine::Sequence SefraFalsePlayer::SefraDisable() {
    Halt();
    if (HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu) != kDecoyStage) co_return;
    HideTaskManager::instance->SetTaskToEnd(HideTask::Gouyu, kDecoyStage + 1);

    const auto allRenders = Owner().GetAllInChildren<engine::SpriteRenderer>();
    for (float left = kFadeSeconds; left > 0; left -= engine::Time::Delta()) {
        // Taking the smaller value keeps faint sprites from brightening: one at alpha 0.3 stays so
        // until less than 0.3 s is left.
        for (const auto& sprite : allRenders) sprite->color.a = std::min(sprite->color.a, left / kFadeSeconds);
        co_await engine::NextFrame();
    }
    Owner().Destroy();
}
