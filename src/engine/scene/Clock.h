#pragma once

#include <cstdint>

namespace engine {

/// The state behind Time. Only the Engine advances it.
struct Clock {
    /// A longer frame slows the game down rather than making the next one longer still.
    static constexpr float kLongestFrame = 0.2f;

    void BeginFrame(float seconds);
    /// Begins the next fixed step if one is due; `inStep` holds until this says no.
    bool NextStep();
    /// How far the frame is between the last step and the next, from 0 to 1.
    float StepShare() const;

    double now = 0, realNow = 0, owed = 0;
    float delta = 0, realDelta = 0, scale = 1;
    std::int64_t frame = 0, step = 0;
    bool inStep = false;
};

inline Clock gameClock;

}  // namespace engine
