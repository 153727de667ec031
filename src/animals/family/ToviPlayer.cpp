/*
 * Moves the boy by a decision every few seconds and a step of walking in between. OnStep does
 * nothing until the delayed part of OnCreate has registered him and found his mother. Decide then
 * picks from inSleep, beLose and isOtherWalk, in that order of precedence. ToBeLose and ToSleep
 * place him in the scene through SetDown, and BeHung takes him out again and clears all three
 * flags.
 */
#include "animals/family/ToviPlayer.h"

#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr float kStartUpSeconds = 1.5f;
constexpr float kDecisionSeconds = 3;

// The Gouyu quest draws him to this place when he wakes near it.
constexpr engine::Vec3 kOtherWalkPos{-0.364f, 0, 194.817f};
constexpr float kOtherWalkRange = 5;
constexpr int kOtherWalkStage = 6;

}  // namespace

void ToviPlayer::Bind(engine::Fields& field) {
    Companion::Bind(field);
    field("buttons", buttons);
    field("toviBloodTarget", toviBloodTarget);
    field.State("inSleep", inSleep);
    field.State("beLose", beLose);
}

void ToviPlayer::OnCreate() {
    After(kStartUpSeconds, [this] {
        SefraManager::instance->toviPlayer = this;
        // Decide reads sefraPlayer without a test, so he stays inert for good if she is not
        // registered by now.
        initEnd = static_cast<bool>(SefraManager::instance->sefraPlayer);
    });
}

void ToviPlayer::OnStep() {
    if (!initEnd) return;
    countTime -= engine::Time::kStep;
    if (countTime <= 0) Decide();
    Walk();
}

void ToviPlayer::Decide() {
    countTime = kDecisionSeconds;
    if (inSleep) {
        // Asleep, he only asks at each decision whether he may wake, so waking can lag up to 3
        // seconds behind her being able to move.
        if (SefraManager::instance->GetSefraCanMove()) ToWakeUp();
    } else if (engine::Random::Range(0, 10) >= 7) {
        // A draw of 7, 8 or 9 out of 0 to 9 makes him stand, 3 times in 10.
        Halt();
    } else if (beLose) {
        RunToward(SomewhereNear(loseTarget, 1));
    } else {
        RunToward(isOtherWalk ? kOtherWalkPos : SomewhereNear(SefraManager::instance->sefraPlayer->Position(), 1));
    }
}

void ToviPlayer::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && !inSleep) buttons->SetActive(true);
}

void ToviPlayer::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void ToviPlayer::BeHung() {
    beLose = inSleep = isOtherWalk = false;
    SefraManager::instance->loseTovi = false;
    buttons->SetActive(false);
    Owner().SetActive(false);
}

void ToviPlayer::ToBeLose(engine::Vec3 point) {
    loseTarget = point;
    beLose = true;
    SetDown(point, Pose::Stand);
}

void ToviPlayer::ToSleep(engine::Vec3 spot, bool face) {
    // A second call while he sleeps must not move or turn him.
    if (inSleep) return;
    SetFaceRight(face);
    SetDown(spot, Pose::Sleep);
}

// He is moved without walking there, so the water he was in is forgotten first. The pose alone
// decides inSleep and whether charater is enabled, which also repairs what an earlier sleep left
// switched off.
void ToviPlayer::SetDown(engine::Vec3 point, Pose pose) {
    lastSeaEnterHashCode.clear();
    OutWater();
    Owner().SetPosition(point);
    Owner().SetActive(true);
    buttons->SetActive(false);
    inSleep = pose == Pose::Sleep;
    charater->SetEnabled(!inSleep);
    Halt(pose);
}

void ToviPlayer::ToWakeUp() {
    inSleep = false;
    charater->SetEnabled(true);
    Halt();
    SefraManager::instance->CheckFollowBtnShow();
    if (HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu) == kOtherWalkStage &&
        engine::Distance(Position(), kOtherWalkPos) < kOtherWalkRange) {
        // Lasts until ResetOtherWalkTarget or BeHung clears it; until then Decide sends him to the
        // quest's place instead of to his mother.
        isOtherWalk = true;
    }
}
