#include "bench/Painting.h"

#include <filesystem>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "bench/Clocks.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "player/PeoplePlayer.h"

namespace bench {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSeconds = 3, kShortSeconds = 0.3f;
/// Four landscapes of six seconds each, and the outline's pulse several times over.
constexpr float kTitleRoundSeconds = 25;
/// A frame of the title or the build menu that `--trace` names.
constexpr double kSlowTitleFrameMs = 12;

/// Each list of the build menu, as a player first opens them.
constexpr const char* kBuildTabs[] = {"CampTab",   "ToolsTab",   "TrapsTab", "SuppliesTab",
                                      "DishesTab", "ClothesTab", "WorksTab"};

/// The first of the Jungle's trails from its start, as in the walk.
constexpr engine::Vec2 kTrail[] = {{-15, -4}, {-22, 8}, {-34, 14}};

/// Milliseconds of CPU that each thread of this process has had. Threads come and go; those that went are missed.
std::map<pid_t, double> ThreadTimes() {
    std::map<pid_t, double> times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t thread = std::stoi(task.path().filename());
        // The kernel's clock of one thread by its id: its scheduler time, to the nanosecond.
        const auto clock = static_cast<clockid_t>((~static_cast<unsigned>(thread) << 3) | 6);
        timespec time{};
        if (clock_gettime(clock, &time) == 0) times[thread] = time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }
    return times;
}

/// What a stretch of frames cost.
class Reading {
public:
    explicit Reading(int presented) : firstPresented(presented), threads(ThreadTimes()) {}

    void AddTo(Figures& figures, const std::string& view, int presented) const {
        const double frames = std::max(presented - firstPresented, 1);
        double mainThread = 0;
        for (const auto& [thread, ms] : ThreadTimes()) {
            if (thread == gettid()) mainThread = ms - threads.at(thread);
        }
        figures["paint_cpu_ms_" + view] = process.Elapsed() / frames;
        figures["paint_main_thread_ms_" + view] = mainThread / frames;
        figures["paint_fps_" + view] = frames * 1e3 / wall.Elapsed();
    }

private:
    int firstPresented;
    std::map<pid_t, double> threads;
    ProcessTime process;
    WallTime wall;
};

}  // namespace

Painting::Painting(drive::Options options, bool isShort, bool trace)
    : seconds(isShort ? kShortSeconds : kSeconds), isShort(isShort), trace(trace), driver(Paced(std::move(options))) {}

drive::Options Painting::Paced(drive::Options options) {
    options.window = true;
    options.runFrame = [this](engine::Engine& game) { RunFrame(game); };
    return options;
}

/// As the game's own loop does, but in the driver's steps of game time.
void Painting::RunFrame(engine::Engine& game) {
    const WallTime wall;
    const ThreadTime thread;
    engine::Input::PollWindow();
    game.Advance(drive::Driver::kFrameSeconds);
    const double advancing = wall.Elapsed();
    game.Draw();
    ++presented;
    const double real = wall.Elapsed();
    if (timesFrames) frameMs.Add(real);
    if (trace && timesFrames && real > kSlowTitleFrameMs) {
        fmt::print(stderr, "frame {}: {:.1f} ms in real time, {:.1f} of them before drawing, {:.1f} on this thread\n",
                   presented, real, advancing, thread.Elapsed());
    }
    const auto now = std::chrono::steady_clock::now();
    due = std::max(due + std::chrono::microseconds(1'000'000 / kFramesPerSecond), now);
    std::this_thread::sleep_until(due);
}

Figures Painting::Measure() {
    Run("until scene Home");
    MeasureStill("title");
    MeasureTitleRound();
    Run("level 1");
    MeasureBuildMenu();
    const engine::Vec3 here = PeoplePlayer::instance->Position();
    Run(fmt::format("built Yingdi1 {} {}", here.x + 3, here.z + 2.5f));
    Run(fmt::format("built Fire {} {}", here.x + 1.5f, here.z - 1.5f));
    MeasureStill("camp");
    Run("phase Night");
    MeasureStill("night");
    Run("phase Day");
    Run("key Escape");
    Run("until visible PauseBoard");
    MeasureStill("board");
    Run("key Escape");
    Run("until timeScale > 0");
    std::vector<std::string> walk;
    for (const engine::Vec2 stop : kTrail) {
        walk.push_back(fmt::format("walk {} {}", stop.x, stop.y));
        if (isShort) break;
    }
    MeasureDuring("walk", walk);
    return figures;
}

void Painting::MeasureStill(const std::string& view) {
    Wait(seconds);
    const Reading reading(presented);
    Wait(seconds);
    reading.AddTo(figures, view, presented);
}

void Painting::MeasureTitleRound() {
    timesFrames = true;
    Wait(isShort ? kShortSeconds : kTitleRoundSeconds);
    timesFrames = false;
    figures["title_frame_ms_max"] = frameMs.Max();
}

void Painting::MeasureBuildMenu() {
    // As a player opens it, a moment after the curtain has lifted.
    Wait(1);
    frameMs = {};
    timesFrames = true;
    Run("tap MenuBtn");
    Run("until visible CampTab");
    for (const char* tab : kBuildTabs) {
        Run(fmt::format("tap {}", tab));
        Wait(kShortSeconds);
        if (isShort) break;
    }
    timesFrames = false;
    figures["build_menu_frame_ms_max"] = frameMs.Max();
    Run("tap MenuBtn");
}

void Painting::MeasureDuring(const std::string& view, const std::vector<std::string>& commands) {
    const Reading reading(presented);
    for (const std::string& command : commands) Run(command);
    reading.AddTo(figures, view, presented);
}

/// A frame is a step of the driver's game time, but shown for a 60th of a second.
void Painting::Wait(float realSeconds) {
    Run(fmt::format("wait {}", realSeconds * kFramesPerSecond * drive::Driver::kFrameSeconds));
}

void Painting::Run(const std::string& command) try { driver.Run(command); } catch (const drive::Failure& failure) {
    throw drive::Failure(
        fmt::format("{}: {}; see {}", command, failure.what(), driver.Screenshot("failed-bench").string()));
}

}  // namespace bench
