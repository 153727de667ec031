/*
 * Moves a felled crown and its shadow one frame closer to the trunk; the caller repeats this every
 * frame until it returns true.
 */
#include "quests/nightmare/FallingCrown.h"

#include "engine/Math.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kFallingSpeed = 13;
constexpr float kLanded = 0.1f;

}  // namespace

bool FallCrownTowards(engine::Object& crown, engine::Object& shadow, engine::Vec3 trunk) {
    // Scaled by frame time: a frame of 0.02 s moves both by 0.26.
    const float step = kFallingSpeed * engine::Time::Delta();
    crown.SetPosition(engine::MoveTowards(crown.Position(), trunk, step));
    shadow.SetPosition(engine::MoveTowards(shadow.Position(), trunk, step));
    // The shadow's distance is not tested.
    return engine::Distance(crown.Position(), trunk) < kLanded;
}
