#pragma once

#include <cstdint>

namespace engine::Time {

inline constexpr float kStep = 0.02f;

/// Scaled seconds of this frame; inside a fixed step, the step.
float Delta();
float RealDelta();
/// Scaled seconds since the start.
double Now();
double RealNow();
std::int64_t FrameNumber();

/// 0 pauses steps and scaled waits, but not frames. A scene change does not touch it.
float Scale();
void SetScale(float scale);

}  // namespace engine::Time
