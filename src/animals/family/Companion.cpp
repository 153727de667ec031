/*
 * Moves and poses a family figure. RunToward fixes a velocity and the running pose, Walk then
 * advances one step per call, and Halt ends the course. Wading is a separate state that changes
 * the drawing order, the ripple and the pace, while the water areas report entry and exit.
 */
#include "animals/family/Companion.h"

#include "core/Anim.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "player/voice/PeopleSound.h"

namespace {

// Sorting orders: a wader's legs and shadow are drawn under the water's surface.
constexpr int kShadowOrder = 5, kWadingShadowOrder = -5, kWadingLegOrder = -4;
constexpr float kWadingPace = 0.5f;

}  // namespace

void Companion::Bind(engine::Fields& field) {
    field("anim", anim);
    if (!field.IsInspecting()) charater = Get<engine::CharacterController>();
    field("shadow", shadow);
    field("buttomLegs", buttomLegs);
    field("enterWaterFollower", enterWaterFollower);
    field("peopleSound", peopleSound);
    field.State("intoWater", intoWater);
}

void Companion::EnterWater() {
    SetWading(true);
}

// Areas may overlap, so an area must take itself off the list before it calls this, or the figure
// goes on wading.
void Companion::OutWater() {
    if (lastSeaEnterHashCode.empty()) SetWading(false);
}

void Companion::SetWading(bool wading) {
    intoWater = wading;
    shadow->order = wading ? kWadingShadowOrder : kShadowOrder;
    for (const auto& leg : buttomLegs) {
        leg->layer = wading ? engine::SortingLayer::Ground : engine::SortingLayer::Default;
        leg->order = wading ? kWadingLegOrder : 0;
    }
    SetRipple(wading);
}

// Returning early when nothing changes keeps the walking sound from starting anew at each step.
void Companion::SetRipple(bool shown) {
    if (enterWaterFollower->IsActiveSelf() == shown) return;
    enterWaterFollower->SetActive(shown);
    if (shown) {
        peopleSound->PlayWalkWaterAudio();
    } else {
        peopleSound->EndAudio();
    }
}

void Companion::SetPose(Pose pose) {
    anim->SetFloat(Anim::Speed, pose == Pose::Run ? 1 : 0);
    anim->SetBool(Anim::DoSit, pose == Pose::Sit);
    anim->SetBool(Anim::DoSleep, pose == Pose::Sleep);
    // Running keeps the velocity that RunToward has just set; the other poses clear it.
    if (pose == Pose::Run) return;
    velocity = {};
    SetRipple(false);
}

void Companion::RunToward(engine::Vec3 target) {
    walkTargetPosition = target;
    walkFollowTarget = true;
    const engine::Vec3 way = target - Position();
    // The speed is taken now, so a later change of walkSpeed does not affect this course. Height
    // is left out.
    velocity = walkSpeed * engine::Normalized(engine::Vec3(way.x, 0, way.z));
    if (velocity.x != 0) SetFaceRight(velocity.x > 0);
    SetPose(Pose::Run);
}

void Companion::Halt(Pose pose) {
    walkFollowTarget = false;
    SetPose(pose);
}

// It does not look for arrival: the figure passes its target unless it is halted or redirected.
// The ripple is asked for at each step because halting in water hides it.
void Companion::Walk() {
    if (!walkFollowTarget) return;
    if (intoWater) SetRipple(true);
    const engine::Vec3 step = velocity * engine::Time::kStep * (intoWater ? kWadingPace : 1);
    if (charater) {
        charater->Move(step);
    } else {
        Owner().Translate(step);
    }
}

void Companion::SetFaceRight(bool face) {
    faceRight = face;
    Owner().SetScale({face ? 1 : -1, 1, 1});
}

engine::Vec3 Companion::SomewhereNear(engine::Vec3 point, float reach) {
    point.x += engine::Random::Range(-reach, reach);
    point.z += engine::Random::Range(-reach, reach);
    return point;
}
