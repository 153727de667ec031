#pragma once

#include "engine/scene/Time.h"

/// Seconds that go on while the game is paused.
namespace RealTime {

/// Since start-up.
inline double time() {
    return engine::Time::RealNow();
}

/// The length of this frame.
inline float deltaTime() {
    return engine::Time::RealDelta();
}

}  // namespace RealTime
