/*
 * Chooses what to measure from the command line and prints the figures. Without a part it replaces
 * itself with a script that runs it again with every part. That run starts this program anew for
 * the walks, the launches and the painting, and merges what they print, so each is measured in a
 * fresh process. A separate empty-window program gives the baselines for memory, first frame and
 * painting.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "bench/LargeMap.h"
#include "bench/Launch.h"
#include "bench/Painting.h"
#include "bench/Walk.h"
#include "drive/ScratchFolder.h"
#include "engine/assets/AssetFiles.h"

namespace bench {
namespace {

constexpr const char* kProgram = "velunder-bench";
constexpr float kWalkSeconds = 600;
constexpr int kLaunches = 9;

// An empty part means that none was given, which main answers by starting again.
struct Request {
    std::string part;
    int mapTimes = 1;
    int level = 1;
    bool isShort = false, trace = false;
};

/// Against the median of a few empty windows, by day and at night, and the larger of the two.
void AddMemoryAboveEmpty(Figures& figures) {
    constexpr int kEmptyWindows = 3;
    Samples empty, emptyOwn;
    for (int i = 0; i < kEmptyWindows; ++i) {
        const Figures baseline = Child("velunder-empty-window", "").Finish();
        empty.Add(baseline.at("memory_mb"));
        emptyOwn.Add(baseline.at("own_memory_mb"));
    }
    for (const auto& [prefix, baseline] : {std::pair{"", empty.Median()}, std::pair{"own_", emptyOwn.Median()}}) {
        // Starting from 0 keeps the summary from going negative if both readings lie below the
        // baseline.
        double most = 0;
        for (const char* when : {"day", "night"}) {
            // With 300 by day and 320 at night over a baseline of 50, the figures are 250 and 270,
            // and the summary is 270. The walk must already have put its day and night readings
            // in, or `at` throws.
            const double above = figures.at(fmt::format("{}memory_{}_mb", prefix, when)) - baseline;
            figures[fmt::format("{}memory_{}_above_empty_mb", prefix, when)] = above;
            most = std::max(most, above);
        }
        figures[fmt::format("{}memory_above_empty_mb", prefix)] = most;
    }
}

Figures MeasureWalk(const Request& request) {
    const drive::ScratchFolder scratch;
    drive::Options options{.dataFolder = scratch.Path() / "data"};
    if (request.mapTimes > 1) WriteLargeMap(options.assetFolders.emplace_back(scratch.Path()), request.mapTimes);
    // With 0 seconds each of the four stretches of the walk still goes to one stop, so a short run
    // passes through every step.
    Figures figures = Walk(options, request.level, request.isShort ? 0 : kWalkSeconds, request.trace).Measure();
    AddMemoryAboveEmpty(figures);
    return figures;
}

void AddLaunches(Figures& figures, int count) {
    Samples empty, first, title;
    // The empty window and the game take turns, so a machine that slows down midway affects both
    // series.
    for (int i = 0; i < count; ++i) {
        const Figures baseline = Child("velunder-empty-window", "").Finish();
        const Figures game = Child(kProgram, "--part launch").Finish();
        empty.Add(baseline.at("first_frame_ms"));
        first.Add(game.at("first_frame_ms"));
        title.Add(game.at("title_ms"));
    }
    figures["empty_window_first_frame_ms"] = empty.Median();
    figures["first_frame_ms"] = first.Median();
    figures["first_frame_ratio"] = first.Median() / empty.Median();
    figures["title_screen_ms"] = title.Median();
}

/// After the rest, which it would disturb: it keeps every core busy.
void AddPainting(Figures& figures, const Request& request) {
    const std::string paint =
        std::string("--part paint") + (request.isShort ? " --short" : "") + (request.trace ? " --trace" : "");
    for (const auto& [name, value] : Child(kProgram, paint).Finish()) {
        figures[name] = value;
    }
    // The same lengths in seconds as Painting uses for a still view, short and full.
    const Figures empty = Child("velunder-empty-window", request.isShort ? "0.3" : "3").Finish();
    figures["paint_cpu_ms_empty"] = empty.at("paint_cpu_ms");
}

Figures MeasureAll(const Request& request) {
    const std::string walk = request.isShort ? "--part walk --short" : "--part walk";
    const std::string level = fmt::format(" --level {}", request.level);
    // Side by side, so that whatever else the machine is doing slows both alike. The large map is always the Jungle's.
    Child shipped(kProgram, walk + level + (request.trace ? " --trace" : "")),
        large(kProgram, walk + " --map-times 10");
    // Both walks are already running. What the large one prints waits in its pipe until its own
    // Finish.
    Figures figures = shipped.Finish();
    // 2.2 ms against 2.0 gives 1.1: ten times the map costs a tenth more for each frame.
    figures["frame_ratio_10x_map"] = large.Finish().at("frame_ms_mean") / figures.at("frame_ms_mean");
    AddLaunches(figures, request.isShort ? 1 : kLaunches);
    // Painting is measured in the Jungle alone.
    if (request.level == 1) AddPainting(figures, request);
    return figures;
}

Figures Measure(const Request& request) {
    if (request.part == "walk") return MeasureWalk(request);
    // The temporary folder lives until the end of this statement, and so for the whole launch.
    if (request.part == "launch") return MeasureLaunch(drive::ScratchFolder().Path());
    if (request.part == "paint") {
        const drive::ScratchFolder scratch;
        return Painting({.dataFolder = scratch.Path() / "data"}, request.isShort, request.trace).Measure();
    }
    return MeasureAll(request);
}

[[noreturn]] void StartAgainUnderXvfb(std::span<char*> arguments) {
    std::string script = engine::AssetFiles::ShippedFolder().parent_path() / "tools/xvfb.sh";
    std::string part = "--part=all";
    std::vector<char*> command{script.data()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The script gets this program's path, the user's options and then `--part=all`, which keeps
    // the second run from starting yet another. execv needs the null at the end.
    command.insert(command.end(), {part.data(), nullptr});
    execv(script.c_str(), command.data());
    // Reached only if execv failed, since on success it does not return.
    throw std::runtime_error("cannot run " + script);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    CLI::App program("Measures the game and prints one line for each figure. See docs/testing.md.");
    bench::Request request;
    program.add_flag("--short", request.isShort, "Only show that every measurement runs");
    program.add_flag("--trace", request.trace, "Name the slow frames");
    program.add_option("--part", request.part, "Measure this, on the present display instead of under Xvfb")
        ->check(CLI::IsMember({"all", "walk", "launch", "paint"}));
    program.add_option("--map-times", request.mapTimes, "How many Jungles the map of '--part walk' holds");
    program
        .add_option("--level", request.level,
                    "Walk this level: 1, the Jungle, 2, Africa, 3, the Island, 4, the Swamp, 5, the Mountains, "
                    "6, the Nightmare, 7, Palau, 8, Norway, 9, the Gobi, 10, the family's island, 11, Botswana, or 12, "
                    "Ghostdom")
        ->check(CLI::IsMember({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    CLI11_PARSE(program, argc, argv);

    if (request.part.empty()) bench::StartAgainUnderXvfb({argv, argv + argc});
    bench::Print(bench::Measure(request));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
