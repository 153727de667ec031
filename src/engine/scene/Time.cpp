/*
 * Advances the shared clock once a frame and pays out scaled time in fixed steps. BeginFrame adds
 * to `owed`, and NextStep takes one step off for each true it returns; it has to be called until
 * it returns false, which also switches Time::Delta back to the frame's length.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace engine {

void Clock::BeginFrame(float seconds) {
    ++frame;
    realDelta = std::min(seconds, kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    owed += delta;
}

bool Clock::NextStep() {
    constexpr double kRounding = 1e-7;
    // With 0.05 s owed, two steps run and 0.01 s stays for the next frame, a StepShare of 0.5.
    inStep = scale > 0 && owed >= Time::kStep - kRounding;
    if (inStep) {
        owed -= Time::kStep;
        ++step;
    }
    return inStep;
}

float Clock::StepShare() const {
    return std::clamp(static_cast<float>(owed / Time::kStep), 0.f, 1.f);
}

float Time::Delta() {
    return gameClock.inStep ? kStep : gameClock.delta;
}

float Time::RealDelta() {
    return gameClock.realDelta;
}

double Time::Now() {
    return gameClock.now;
}

double Time::RealNow() {
    return gameClock.realNow;
}

std::int64_t Time::FrameNumber() {
    return gameClock.frame;
}

float Time::Scale() {
    return gameClock.scale;
}

void Time::SetScale(float scale) {
    gameClock.scale = std::max(scale, 0.f);
}

}  // namespace engine
