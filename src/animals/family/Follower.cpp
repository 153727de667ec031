#include "animals/family/Follower.h"

#include "core/Speed.h"
#include "engine/Basics.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kLongPause = 3;
constexpr float kTargetSpread = 2;
/// Beside him, she stands at least this far to his left or right.
constexpr float kBeside = 1.2f;
// How far she is from her target.
constexpr float kClose = 3, kBehind = 5, kFarBehind = 8;

/// Somewhere beside him on her side of him, never in front of him or behind.
engine::Vec3 BesideHim(engine::Vec3 him, engine::Vec3 her) {
    const float side = her.x < him.x ? -1.f : 1.f;
    const float across = engine::Random::Range(kBeside, kTargetSpread);
    return him + engine::Vec3(side * across, 0, engine::Random::Range(-kTargetSpread, kTargetSpread));
}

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
    const engine::Vec3 him = PeoplePlayer::instance->Position();
    const engine::Vec3 target = manner.besideHim ? BesideHim(him, Position()) : SomewhereNear(him, kTargetSpread);
    const float distance = engine::Distance(target, Position());

    if (distance < kClose && (!manner.strolls || engine::Random::Range(0, 10) >= 3)) {
        countTime = kLongPause;
        Halt();
        return;
    }
    const float pace = walkSpeed;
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
    // The next decision comes when she is there at the latest, so that she does not walk on past it into him.
    if (manner.besideHim) countTime = std::min(countTime, engine::Distance(target, Position()) / pace);
}
