#pragma once

#include <chrono>

#include "bench/Child.h"
#include "bench/Samples.h"
#include "drive/Driver.h"

namespace bench {

/// The cost of painting as a player meets it: in a window, in real time at the game's own 60 frames a second, each
/// frame composed and presented. Without a graphics card nearly all of it is the software rasteriser's threads.
class Painting {
public:
    /// A view that stands still is measured for a few seconds, after as long again to settle; `isShort` only shows
    /// that every measurement runs. With `trace` it names the title's slow frames.
    Painting(drive::Options options, bool isShort, bool trace);

    /// For each view, `paint_cpu_ms_<view>`: the CPU time of all threads over the frames presented, with the main
    /// thread's share and the frames a second beside it.
    Figures Measure();

private:
    drive::Options Paced(drive::Options options);
    void RunFrame(engine::Engine& game);
    /// While the commands run.
    void MeasureDuring(const std::string& view, const std::vector<std::string>& commands);
    void MeasureStill(const std::string& view);
    /// The longest frame, in real time, through a whole round of the title's landscapes and fades.
    void MeasureTitleRound();
    /// The longest frame, in real time, as the build menu and each of its lists show for the first time.
    void MeasureBuildMenu();
    void Run(const std::string& command);
    /// Waits so long in real time.
    void Wait(float realSeconds);

    float seconds;
    bool isShort, trace;
    int presented = 0;
    Samples frameMs;  ///< While a round or the build menu is timed.
    bool timesFrames = false;
    std::chrono::steady_clock::time_point due;
    Figures figures;
    drive::Driver driver;
};

}  // namespace bench
