#pragma once

#include <array>
#include <span>

#include "bench/Child.h"
#include "bench/Samples.h"
#include "drive/Driver.h"

namespace bench {

/// A first visit to a level (the Jungle or the Island), in a window: along its trails by day, in rain and at night,
/// past a camp, with a wolf at the player's heels and with saves between. Every frame is timed.
class Walk {
public:
    /// With `trace`, every slow frame is named on standard error.
    Walk(drive::Options options, int level, float gameSeconds, bool trace);

    Figures Measure();

private:
    drive::Options Timed(drive::Options options);
    void RunFrame(engine::Engine& game);

    void Enter();
    void PitchCamp();
    void LookAtPanels();
    void MeetWolf();
    void Save();
    /// Follows the trails until that share of the walk's time has passed.
    void WalkUntil(float share);
    void Run(const std::string& command);

    int level;
    std::span<const engine::Vec2> stops;
    float gameSeconds;
    bool trace;
    std::string doing;
    bool playing = false;
    int frames = 0;  ///< Since the curtain lifted.
    size_t nextStop = 0;

    bool isNight = false;  ///< Since dusk was made to end.

    double lastFrameMs = 0, firstVisitMs = 0, curtainMs = 0;
    Samples frameMs, paintMs, saveMainThreadMs, saveTotalMs;
    Tally frameRealMs, batchMs, drawCalls;
    /// By day, then at night.
    std::array<Samples, 2> memoryMb, ownMemoryMb;
    drive::Driver driver;
};

}  // namespace bench
