/*
 * Runs a fight against two bears from set-up to victory. The house sets the bears up at their home
 * points, and a bear whose damage reaches its limit reports back through CheckBearIsRun. The
 * second report in one fight raises the stage. House and bears hold references to each other, and
 * the house reads the bears' followPeople flag to avoid restarting a fight that is going on.
 */
#include "quests/nightmare/HideTaskSaintJinniuBear.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kBearsOut = 2;
constexpr int kBearsBeaten = 3;
constexpr float kFinishSeconds = 2;
constexpr int kTrapStrength = 16;
constexpr float kBackAtPostDistance = 5;
constexpr float kOutOfSightDistance = 25;
constexpr float kMinThinkSeconds = 1, kMaxThinkSeconds = 3;

}  // namespace

void HideTaskSaintJinniuBear::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("bear1", bear1);
    field("bear2", bear2);
    field("home1", home1);
    field("home2", home2);
    field.State("awayCount", awayCount);
}

void HideTaskSaintJinniuBear::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    bear1->SetHomeTag(nameTag, wpType);
    bear2->SetHomeTag(nameTag, wpType);
    CheckBearShow();
}

bool HideTaskSaintJinniuBear::IsEngaged() const {
    return bear1->IsEngaged() || bear2->IsEngaged();
}

void HideTaskSaintJinniuBear::CheckBearShow() {
    // While either bear follows the player, walking into the trigger again must not heal the bears
    // or clear awayCount, so this return comes before both.
    if (IsEngaged()) return;
    if (SaintSeiya::Current() == kBearsOut) {
        Owner().SetActive(true);
        bear1->BeActive(home1->Position());
        bear2->BeActive(home2->Position());
    } else {
        Owner().SetActive(false);
    }
    // Cleared together with the set-up. A 1 left over from an abandoned fight would let the next
    // one end after a single bear.
    awayCount = 0;
}

void HideTaskSaintJinniuBear::BeHidden() {
    if (SaintSeiya::Current() == kBearsOut && IsEngaged()) return;
    BaseWupi::BeHidden();
}

void HideTaskSaintJinniuBear::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) CheckBearShow();
}

void HideTaskSaintJinniuBear::CheckBearIsRun() {
    ++awayCount;
    // The first report makes the count 1 and stops here; the second makes it 2 and finishes the
    // fight, provided the stage is still 2.
    if (awayCount <= 1 || SaintSeiya::Current() != kBearsOut) return;
    LookTextManager::instance->ShowLookTextWithTime(LangKey::SaintJinniuFinish, kFinishSeconds);
    SaintSeiya::RaiseTo(kBearsBeaten);
}

void HideTaskSaintJinniuBearEnity::Bind(engine::Fields& field) {
    BearAI::Bind(field);
    field("bearHomeEnity", bearHomeEnity);
}

void HideTaskSaintJinniuBearEnity::OnStep() {
    if (!followPeople) return;
    const float step = engine::Time::Delta();
    if (!isGiveUp) dangeTime += step;
    // A decision falls due in the step where betTime crosses zero: 0.01 s left and a step of 0.02
    // s gives -0.01, so it is made now and the clock restarts at 1 to 3 s.
    if (betTime > 0) {
        betTime -= step;
        if (betTime <= 0) {
            if (!isGiveUp) {
                ThinkWhatToDo();
            } else if (damage < damageMax) {
                // Unbeaten, it takes its post again; it may have run past it between two decisions.
                if (engine::Distance(Position(), homePosition) < kBackAtPostDistance) {
                    BeActive(homePosition);
                } else {
                    HeadAway();
                }
            } else if (DistanceToPlayer() > kOutOfSightDistance) {
                BeHidden();
            }
            betTime = engine::Random::Range(kMinThinkSeconds, kMaxThinkSeconds);
        }
    }
    if (walkType != Gait::Idle) StepAhead();
}

void HideTaskSaintJinniuBearEnity::BeActive(engine::Vec3 homePos) {
    Reset(homePos);
    inDangerTrapDamageMax = inDangerTrapDamageMaxLimit = kTrapStrength;
    SetFaceRight(true);
    if (!isAnimalAttack) MarkOnMap(Wuping::BearObj);
}

void HideTaskSaintJinniuBearEnity::SetWolfDamage(int num, engine::Vec3 hitPoint) {
    // A bear that has given up takes no more damage, so one that gave up unbeaten cannot be
    // finished off on its way home.
    if (isGiveUp) return;
    Growl();
    damage += num;
    if (damage >= damageMax) {
        OutOfDanger();
        if (bearHomeEnity) bearHomeEnity->CheckBearIsRun();
        return;
    }
    PushAwayFrom(hitPoint);
    SetGait(Gait::Idle);
    // A hit puts off the next decision: a bear with 0.1 s left now waits at least 1 s.
    betTime = engine::Random::Range(kMinThinkSeconds, kMaxThinkSeconds);
}
