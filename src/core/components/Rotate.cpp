/*
 * Advances the yaw by elapsed time, whatever the frame rate.
 */
#include "core/components/Rotate.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

void Rotate::OnFrame() {
    constexpr float kFullTurn = 360;
    // 359.5 + 1 wraps to 0.5.
    Owner().SetYaw(std::fmod(Owner().Yaw() + kDegreesPerSecond * engine::Time::Delta(), kFullTurn));
}
