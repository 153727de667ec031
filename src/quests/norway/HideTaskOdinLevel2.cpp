/*
 * Moves the cones by hand, step by step, rather than by forces, and keeps track of which holes
 * they fill. A push fixes a direction and a starting speed, OnStep wears the speed down, and a
 * hole ends the slide early by snapping the cone to itself. A hole that knows the trial then has
 * it look at the right holes; when all are filled the stage rises.
 */
#include "quests/norway/HideTaskOdinLevel2.h"

#include <algorithm>
#include <cmath>

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "quests/norway/OdinQuest.h"

namespace {

constexpr int kTrialStage = 3;
constexpr float kSlowing = 2;  ///< Units a second, each second.

bool IsCone(const engine::Collider& other) {
    return !other.IsTrigger() && other.HasTag(Tags::TaskObj);
}

}  // namespace

void HideTaskOdinLevel2Bingzhui::Bind(engine::Fields& field) {
    field("speedMax", speedMax);
    field.State("moveing", moveing);
    field.State("speed", speed);
}

void HideTaskOdinLevel2Bingzhui::OnCreate() {
    rigid = Owner().Get<engine::Body>();
    rigid->kinematic = true;
}

void HideTaskOdinLevel2Bingzhui::OnTriggerEnter(engine::Collider& other) {
    if (other.IsTrigger() || !other.HasTag(Tags::Player) || moveing || OdinQuest::Stage() != kTrialStage) return;
    StartMove(other.Owner().Position());
}

void HideTaskOdinLevel2Bingzhui::StartMove(engine::Vec3 pusher) {
    target = Owner().Position() - pusher;
    // Only the ground plane counts, and moveY carries z. With the player 3 behind in x and 4 in z
    // the length is 5, so at speed 3 the cone sets off at about 1.8 along x and 2.4 along z.
    targetLength = std::hypot(target.x, target.z);
    rigid->kinematic = false;
    if (targetLength <= 0) return;
    moveing = true;
    speed = speedMax;
}

void HideTaskOdinLevel2Bingzhui::OnStep() {
    if (!moveing) return;
    const float delta = engine::Time::Delta();
    // From the default 3 this reaches zero after 1.5 s, and 3 * 1.5 - 1.5 * 1.5 gives about 2.25
    // units.
    speed -= kSlowing * delta;
    moveX = speed * delta * target.x / targetLength;
    moveY = speed * delta * target.z / targetLength;
    Owner().Translate({moveX, 0, moveY});
    if (speed <= 0) EndMove();
}

void HideTaskOdinLevel2Bingzhui::EndMove() {
    moveing = false;
    rigid->kinematic = true;
}

void HideTaskOdinLevel2Bingzhui::EndMoveByHole(engine::Vec3 hole) {
    Owner().SetPosition(hole);
    EndMove();
}

void HideTaskOdinLevel2Hole::Bind(engine::Fields& field) {
    field.Optional("level2", level2);
    field.State("bingzhuiIn", bingzhuiIn);
}

void HideTaskOdinLevel2Hole::OnTriggerEnter(engine::Collider& other) {
    if (!IsCone(other) || bingzhuiIn) return;
    bingzhuiIn = true;
    // The first cone owns the hole. Its id is kept so that another cone brushing past and leaving
    // does not mark the hole empty.
    inHashCode = other.Owner().Id();
    if (const auto cone = other.Owner().GetInParents<HideTaskOdinLevel2Bingzhui>()) cone->EndMoveByHole(Position());
    if (level2) level2->CheckIfPassTheLevel();
}

void HideTaskOdinLevel2Hole::OnTriggerExit(engine::Collider& other) {
    if (IsCone(other) && other.Owner().Id() == inHashCode) bingzhuiIn = false;
}

void HideTaskOdinLevel2::Bind(engine::Fields& field) {
    HideTaskOdinTrial::Bind(field);
    field("rightHoles", rightHoles);
    field("bingzhuis", bingzhuis);
    field("qixingBackObj", qixingBackObj);
}

void HideTaskOdinLevel2::CheckIfPassTheLevel() {
    // Keeps cones that are set into the holes at a later stage from passing the trial again.
    if (OdinQuest::Stage() != kTrialStage) return;
    if (!std::ranges::all_of(rightHoles, [](const auto& hole) { return hole->bingzhuiIn; })) return;
    qixingBackObj->SetActive(true);
    TurnGreen();
    OdinQuest::Raise(kTrialStage + 1);
}

void HideTaskOdinLevel2::InitDoneState() {
    qixingBackObj->SetActive(true);
    // Cones and holes are matched by index; with lists of unequal length the surplus stays as it
    // is.
    const size_t pairs = std::min(rightHoles.size(), bingzhuis.size());
    for (size_t i = 0; i < pairs; ++i) bingzhuis[i]->EndMoveByHole(rightHoles[i]->Position());
}
