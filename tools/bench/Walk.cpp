#include "bench/Walk.h"

#include <fmt/format.h>

#include "bench/Clocks.h"
#include "bench/Memory.h"
#include "engine/Engine.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"

namespace bench {
namespace {

using drive::Driver;

/// A round of the trails of tools/maps/levels/Jungle.yaml, from the start and back to it.
constexpr engine::Vec2 kJungleStops[] = {
    {-15, -4},  {-22, 8},   {-34, 14}, {-43, 18}, {-60, 18}, {-78, 26},  {-94, 24},  {-112, 20}, {-126, 8},
    {-130, -6}, {-118, -8}, {-96, -8}, {-78, -4}, {-60, -8}, {-44, -18}, {-26, -20}, {-12, -17}, {2, -13},
    {18, -10},  {34, -4},   {50, -2},  {34, -4},  {18, -10}, {2, -13},   {-12, -17}};

/// Along the Island's south beach with the open sea in sight, through the woods inland and back to the start.
constexpr engine::Vec2 kIslandStops[] = {{-60, -48.5}, {-30, -48}, {0, -48}, {30, -49}, {60, -49},  {60, -20},
                                         {40, 5},      {0, 10},    {-40, 5}, {-70, -5}, {-80, -30}, {-93, -46}};

/// From the western meadow along the trail to the lake, round its northern shore past the nest, and back.
constexpr engine::Vec2 kMountainStops[] = {{-92, -8}, {-72, -4}, {-52, -2}, {-34, 0},         {-24, 2}, {-22, 20},
                                           {-10, 34}, {10, 37},  {32, 37},  {52, 30},         {62, 16}, {52, 30},
                                           {32, 37},  {10, 37},  {-10, 34}, {-22, 20},        {-24, 2}, {-34, 0},
                                           {-52, -2}, {-72, -4}, {-92, -8}, {-104.6f, -10.3f}};

/// Up Africa's main trail from the start, over the dry riverbed and through the open grass of the middle, back south by
/// the western trail, out east to the hares' clearing and home again.
constexpr engine::Vec2 kAfricaStops[] = {{2, -36},  {6, -18},    {8, 0},   {6, 16},  {7, 28},  {0, 44},  {-14, 58},
                                         {-26, 36}, {-26, 1.5f}, {8, 0},   {24, 10}, {40, 22}, {50, 30}, {40, 22},
                                         {24, 10},  {8, 0},      {6, -18}, {2, -36}, {4, -46}};

/// Along the trail north past the hive to the north lake, east to the long water, and back round the south of the
/// middle lake to the start.
constexpr engine::Vec2 kSwampStops[] = {{-84, -14}, {-80, -4},  {-74, 6},   {-62, 12},  {-50, 10},
                                        {-46, 2},   {-30, 0},   {-6, -2},   {-10, -20}, {-18, -32},
                                        {-30, -42}, {-48, -46}, {-64, -44}, {-78, -34}, {-86.8f, -27.4f}};

/// Up the family's island from the beach along the trail north into the woods, east across the middle and back, then
/// along the south coast and home.
constexpr engine::Vec2 kFamilyStops[] = {{2, -118},  {-12, -94}, {-26, -66}, {-38, -36},      {-4, -50},
                                         {30, -42},  {62, -20},  {30, -42},  {-4, -50},       {-38, -36},
                                         {-26, -66}, {-12, -94}, {2, -118},  {30, -136},      {60, -128},
                                         {92, -116}, {60, -128}, {30, -136}, {3.9f, -141.38f}};

/// From the spring at the Gobi's start down the dry riverbed past the mural to the northern oasis and the old wall's
/// tower, and back up the riverbed.
constexpr engine::Vec2 kGobiStops[] = {{-226, 40},  {-214, 24}, {-186, 8}, {-150, -4}, {-118, -10}, {-96, -2},
                                       {-88, 20},   {-70, 34},  {-52, 30}, {-70, 34},  {-88, 20},   {-96, -2},
                                       {-118, -10}, {-150, -4}, {-186, 8}, {-214, 24}, {-226, 40},  {-224.37f, 57.74f}};

/// From the start by Botswana's waterhole east along the trail across the veld and back, then north-east along the
/// second trail past the camp, and back to the start.
constexpr engine::Vec2 kBotswanaStops[] = {
    {-226.11f, 9.28f}, {-200, 0},  {-170, -10}, {-140, -20}, {-100, -30}, {-140, -20}, {-170, -10}, {-200, 0},
    {-200, 30},        {-170, 50}, {-150, 60},  {-110, 70},  {-150, 60},  {-170, 50},  {-200, 30},  {-226.11f, 9.28f}};

/// Down Palau's trail from the beach where he comes ashore to the red gourd's clearing, then round the home island's
/// white sand with the lagoon and the open sea in sight, and back to the start.
constexpr engine::Vec2 kPalauStops[] = {{108, 132}, {118, 126}, {128, 118},      {134, 111}, {142, 124}, {147, 138},
                                        {141, 150}, {128, 156}, {110, 157},      {95, 152},  {88, 140},  {88, 125},
                                        {92, 112},  {103, 104}, {120, 100},      {131, 103}, {134, 111}, {128, 118},
                                        {118, 126}, {108, 132}, {99.2f, 140.01f}};

/// From where he wakes in the Nightmare's western dunes along the main trail through the western oases and east across
/// the great oasis below the walls of the twelve houses, back along it and north beside their western wall up to the
/// plateau, then back through the oases and down to the long beach and home.
constexpr engine::Vec2 kNightmareStops[] = {
    {-120, -8}, {-138, 4},   {-145, 4},  {-140, 20}, {-124, 30},  {-104, 26},  {-80, 14},  {-60, 6},    {-36, 2},
    {-20, 2},   {0, 4},      {24, 8},    {0, 4},     {-20, 2},    {-36, 2},    {-50, 20},  {-52, 50},   {-60, 80},
    {-80, 104}, {-100, 130}, {-80, 104}, {-60, 80},  {-52, 50},   {-50, 20},   {-60, 6},   {-80, 14},   {-104, 26},
    {-124, 30}, {-140, 20},  {-138, 4},  {-120, -8}, {-107, -20}, {-100, -34}, {-90, -44}, {-100, -34}, {-107, -20}};

/// From Norway's landing east along the strip's trail past the frozen lake, north up the eastern block's trail past
/// the statue's rise, and back to the landing.
constexpr engine::Vec2 kNorwayStops[] = {
    {45, -139},  {56, -140},  {63, -132},  {70, -124},  {83, -125},  {96, -126},  {100, -118},
    {104, -110}, {119, -105}, {134, -100}, {142, -85},  {145, -72},  {145, -55},  {140, -40},
    {145, -55},  {145, -72},  {142, -85},  {134, -100}, {119, -105}, {104, -110}, {100, -118},
    {96, -126},  {83, -125},  {70, -124},  {63, -132},  {56, -140},  {45, -139},  {33.57f, -138.19f}};

/// From Ghostdom's clearing west along the old way past the lanterns into the grey woods and back, then east along the
/// way to the woman in stone as far as the middle of the land, and back to the clearing.
constexpr engine::Vec2 kGhostdomStops[] = {{-40, 26},  {-60, 30}, {-80, 35}, {-100, 40}, {-125, 50},
                                           {-100, 40}, {-80, 35}, {-60, 30}, {-40, 26},  {-22, 23},
                                           {0, 26},    {20, 28},  {40, 30},  {70, 35},   {100, 40},
                                           {70, 35},   {40, 30},  {20, 28},  {0, 26},    {-22.92f, 22.73f}};

std::span<const engine::Vec2> StopsOf(int level) {
    if (level == 2) return kAfricaStops;
    if (level == 3) return kIslandStops;
    if (level == 4) return kSwampStops;
    if (level == 5) return kMountainStops;
    if (level == 6) return kNightmareStops;
    if (level == 7) return kPalauStops;
    if (level == 8) return kNorwayStops;
    if (level == 9) return kGobiStops;
    if (level == 10) return kFamilyStops;
    if (level == 11) return kBotswanaStops;
    if (level == 12) return kGhostdomStops;
    return kJungleStops;
}

/// Painting without a graphics card takes far longer than all the rest, so only a sample of the frames is painted.
constexpr int kFramesPerPainting = 50;
constexpr double kSlowFrameMs = 3;

}  // namespace

Walk::Walk(drive::Options options, int level, float gameSeconds, bool trace)
    : level(level), stops(StopsOf(level)), gameSeconds(gameSeconds), trace(trace), driver(Timed(std::move(options))) {
    // The walk stops at the first stop past its time, and saves add frames: a tenth more is room enough.
    frameMs.Reserve(static_cast<size_t>(1.1f * gameSeconds / Driver::kFrameSeconds));
}

drive::Options Walk::Timed(drive::Options options) {
    options.window = true;
    options.runFrame = [this](engine::Engine& game) { RunFrame(game); };
    return options;
}

void Walk::RunFrame(engine::Engine& game) {
    const bool shown = PlaceManager::instance && !PlaceManager::instance->IsStreaming();
    const WallTime wall;
    const ThreadTime thread;
    game.Advance(Driver::kFrameSeconds);
    game.Compose();
    lastFrameMs = thread.Elapsed();
    const int batches = engine::Screen::DrawCalls();
    const double batching = thread.Elapsed() - lastFrameMs;
    const double real = wall.Elapsed();
    if (!playing) {
        if (!shown) firstVisitMs += wall.Elapsed();
        curtainMs += thread.Elapsed();
        return;
    }

    frameMs.Add(lastFrameMs);
    frameRealMs.Add(real);
    batchMs.Add(batching);
    drawCalls.Add(batches);
    if (trace && std::max(lastFrameMs + batching, real) > kSlowFrameMs) {
        fmt::print(stderr, "frame {}: {:.1f} + {:.1f} ms, {:.1f} in real time, in '{}'\n", frames, lastFrameMs,
                   batching, real, doing);
    }
    if (++frames % kFramesPerPainting == 0) {
        const ProcessTime painting;
        engine::Screen::Present();
        paintMs.Add(painting.Elapsed());
        const Memory now = Memory::Now();
        memoryMb[isNight].Add(now.resident);
        ownMemoryMb[isNight].Add(now.own);
    }
}

Figures Walk::Measure() {
    Enter();
    PitchCamp();
    LookAtPanels();
    WalkUntil(0.25f);
    Save();
    Run("weather 3");
    WalkUntil(0.45f);
    Run("weather 1");
    MeetWolf();
    WalkUntil(0.6f);
    Save();
    Run("phase Dusk ending");
    isNight = true;
    PitchCamp();
    WalkUntil(1);
    Save();
    return {{"frame_ms_mean", frameMs.Mean()},
            {"frame_ms_p99", frameMs.Percentile(99)},
            {"frame_ms_max", frameMs.Max()},
            {"frame_real_ms_max", frameRealMs.Max()},
            {"draw_calls_max", drawCalls.Max()},
            {"batch_ms_mean", batchMs.Mean()},
            {"batch_ms_max", batchMs.Max()},
            {"paint_cpu_ms_mean", paintMs.Mean()},
            {"level_first_visit_ms", firstVisitMs},
            {"level_curtain_cpu_ms", curtainMs},
            {"save_main_thread_ms", saveMainThreadMs.Max()},
            {"save_total_ms", saveTotalMs.Max()},
            {"memory_day_mb", memoryMb[0].Max()},
            {"own_memory_day_mb", ownMemoryMb[0].Max()},
            {"memory_night_mb", memoryMb[1].Max()},
            {"own_memory_night_mb", ownMemoryMb[1].Max()}};
}

/// From the title screen, so that the memory is that of a real sitting.
void Walk::Enter() {
    Run("until scene Home");
    Run("wait 0.5");
    engine::Screen::Present();
    firstVisitMs = curtainMs = 0;
    Run(fmt::format("level {}", level));
    playing = true;
}

void Walk::PitchCamp() {
    const engine::Vec3 here = PeoplePlayer::instance->Position();
    Run(fmt::format("built Yingdi1 {} {}", here.x + 3, here.z + 2.5f));
    Run(fmt::format("built Fire {} {}", here.x + 1.5f, here.z - 1.5f));
    Run("wait 3");
}

void Walk::LookAtPanels() {
    for (const char* command : {"give FireWood 5", "give Apple 2", "tap PackageBtn", "wait 0.5", "tap Bag/CloseBtn",
                                "tap MenuBtn", "tap CampTab", "wait 0.5", "tap HideBoxBtn"}) {
        Run(command);
    }
}

void Walk::MeetWolf() {
    const engine::Vec3 here = PeoplePlayer::instance->Position();
    Run(fmt::format("animal WolfHome {} {}", here.x + 2.5f, here.z));
    Run("until PeoplePlayer.inDangerNum > 0");
}

/// The main thread's share is the snapshot and the whole of the frame that takes the outcome in. The frames go on
/// while the writer works, as in play: a main thread that slept through the save would meet that frame with cold
/// caches and count them against the save.
void Walk::Save() {
    doing = "save";
    const WallTime wall;
    const ThreadTime thread;
    PlaceManager::instance->SaveChangeDataObj();
    const double snapshot = thread.Elapsed();
    // Not through the driver, which now and then waits for the other threads to be idle.
    while (PlaceManager::instance->IsSaving()) RunFrame(driver.GetEngine());
    saveTotalMs.Add(wall.Elapsed());
    saveMainThreadMs.Add(snapshot + lastFrameMs);
}

void Walk::WalkUntil(float share) {
    do {
        const engine::Vec2 stop = stops[nextStop++ % stops.size()];
        Run("stats food 1000 water 1000 stamina 1000 health 100");
        Run(fmt::format("walk {} {}", stop.x, stop.y));
    } while (static_cast<float>(frames) * Driver::kFrameSeconds < share * gameSeconds);
}

void Walk::Run(const std::string& command) try {
    doing = command;
    driver.Run(command);
} catch (const drive::Failure& failure) {
    throw drive::Failure(
        fmt::format("{}: {}; see {}", command, failure.what(), driver.Screenshot("failed-bench").string()));
}

}  // namespace bench
