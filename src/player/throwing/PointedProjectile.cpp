/*
 * Flies a pointed missile and settles what is left of it on landing. LaunchPointed sets the
 * starting angle, OnStep moves and tips it until it is low enough, and Land then loses, breaks or
 * sticks it before putting it away.
 */
#include "player/throwing/PointedProjectile.h"

#include "engine/Basics.h"
#include "player/people/Rules.h"
#include "player/throwing/ThrowManager.h"

namespace {

constexpr float kSteepestAngle = 30;
constexpr float kTipDegreesPerSecond = 90;
constexpr float kEarlyLandingHeight = 1;
constexpr int kSafeLandings = 3;

}  // namespace

bool PointedProjectile::LaunchPointed(engine::Vec2 aim, float power) {
    if (!Launch(aim, power)) return false;
    targetObj = nullptr;
    // The sideways part loses its sign because Launch mirrors the object for a throw to the left:
    // an aim of (-1, 1) gives 45 degrees, as (1, 1) does.
    angle = glm::degrees(std::atan2(aim.y, std::abs(aim.x)));
    childSprite->SetRotation(angle);
    return true;
}

bool PointedProjectile::IsTooSteep() const {
    return angle > kSteepestAngle;
}

void PointedProjectile::OnStep() {
    Fly();
    if (FliesTrue()) {
        angle -= kTipDegreesPerSecond * engine::Time::kStep;
        childSprite->SetRotation(angle);
    }
    if (Position().y <= (FliesTrue() ? 0 : kEarlyLandingHeight)) Land();
}

void PointedProjectile::Land() {
    const engine::Vec3 at = GroundPoint();
    ThrowManager& ground = *ThrowManager::instance;
    if (IsLostAtSea()) {
        if (inWater) ground.ShowWaterSlash(at);
    } else if (!belongNpc) {
        Breaks() ? Break(at) : Stick(at);
    }
    // Counted after Breaks has read it, so the first three landings see 0, 1 and 2 and cannot
    // break by chance.
    ++throwNum;
    // This has to precede PutAway, which switches the object off or destroys it.
    OnLanded(at);
    PutAway();
}

bool PointedProjectile::Breaks() const {
    // A hit lowers the roll needed from above 95 to above 75, so a missile that struck something
    // breaks more readily.
    return mustBroken ||
           (!inWater && throwNum >= kSafeLandings && engine::Random::Range(0, 100) > (beTarget ? 75 : 95));
}

void PointedProjectile::Break(engine::Vec3 at) const {
    if (FliesTrue()) {
        ThrowManager::instance->ShowBrokenThrowObj(type, at.x, at.z);
    } else {
        ThrowManager::instance->ShowOnlineBrokenThrowObj(type, at.x, at.z);
    }
    if (!mustBroken) Say(brokenRemark);
}
