#include "animals/family/Follower.h"

#include "core/Speed.h"
#include "engine/Basics.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kLongPause = 3;
constexpr float kTargetSpread = 2;
// How far she is from her target.
constexpr float kClose = 3, kBehind = 5, kFarBehind = 8;

}  // namespace

Follower::Follower() {
    walkSpeed = Speed::PeopleSefraSpeed;
}

void Follower::Bind(engine::Fields& field) {
    Companion::Bind(field);
    field("mousePoint", mousePoint);
    field.State("followBrannoc", followBrannoc);
    field.State("canMove", canMove);
}

void Follower::StartFollowing() {
    initEnd = true;
    countTime = kLongPause;
}

void Follower::Follow() {
    countTime -= engine::Time::kStep;
    if (countTime <= 0) Decide();
}

// She sets off before she chooses her speed, so that each leg is run at the speed of the decision before.
void Follower::Decide() {
    const Manner manner = GetManner();
    const engine::Vec3 target = SomewhereNear(PeoplePlayer::instance->Position(), kTargetSpread);
    const float distance = engine::Distance(target, Position());

    if (distance < kClose && (!manner.strolls || engine::Random::Range(0, 10) >= 3)) {
        countTime = kLongPause;
        Halt();
        return;
    }
    RunToward(target);
    if (distance < kClose) {
        countTime = 1;
        walkSpeed = Speed::PeopleSpeedMax * 0.7f;
    } else if (distance <= kFarBehind) {
        countTime = distance > kBehind ? 2 : 1;
        walkSpeed = Speed::PeopleSpeedMax;
    } else {
        countTime = kLongPause;
        walkSpeed = Speed::PeopleSpeedMax + 0.2f;
        if (distance > manner.catchUpBeyond) Owner().SetPosition((Position() + target) / 2.f);
    }
}
