/*
 * Keeps an arrow at the player's position, turned towards a target. PointAt starts it, and OnStep
 * then moves it and works its alpha up and down between 0.1 and 0.5.
 */
#include "tasks/training/TrainArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/Basics.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kNear = 6;
constexpr float kFaintest = 0.1f, kStrongest = 0.5f;

}  // namespace

void TrainArrow::Bind(engine::Fields& field) {
    field("arrowSprite", arrowSprite);
    field.State("target", targetVe3);
}

void TrainArrow::PointAt(engine::Vec3 target) {
    targetVe3 = target;
    arrowSprite->color.a = kStrongest;
    arrowColorDown = true;
    FollowPlayer();
    Owner().SetActive(true);
}

void TrainArrow::OnStep() {
    FollowPlayer();
    float& alpha = arrowSprite->color.a;
    if (engine::Distance(Position(), targetVe3) < kNear) {
        // At zero arrowColorDown may still be set; the first step outside kNear turns it round, so
        // the pulse resumes by itself.
        alpha = std::max(alpha - engine::Time::kStep, 0.f);
        return;
    }
    alpha += arrowColorDown ? -engine::Time::kStep : engine::Time::kStep;
    if (alpha <= kFaintest) arrowColorDown = false;
    if (alpha >= kStrongest) arrowColorDown = true;
}

void TrainArrow::FollowPlayer() {
    Owner().SetPosition(PeoplePlayer::instance->Position());
    const engine::Vec3 way = targetVe3 - Position();
    // A target 5 away along negative z gives atan2(5, 0), a yaw of 90.
    Owner().SetYaw(glm::degrees(std::atan2(-way.z, way.x)));
}
