/*
 * Brings the engine's parts up, runs frames and takes the parts down again. Run paces real time
 * and calls Advance, then Draw, until the quit flag is set or the window closes; Advance moves the
 * game on without drawing, so a caller can also step it by chosen frame lengths. Draw and
 * SaveScreenshot both go through Compose and differ in where the picture ends up. The quit flag
 * and target frame rate belong to the process, not to one Engine.
 */
#include "engine/Engine.h"

#include <chrono>
#include <thread>

#include <malloc.h>

#include "engine/Components.h"
#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/net/Link.h"
#include "engine/physics/ContactWorld.h"
#include "engine/platform/Heap.h"
#include "engine/platform/StopSignals.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

bool quitting = false;
int targetFrameRate = 60;

ComponentRegistry AllComponents(const std::function<void(ComponentRegistry&)>& registerGame) {
    ComponentRegistry registry;
    RegisterRenderComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterInterfaceComponents(registry);
    RegisterAudioComponents(registry);
    if (registerGame) registerGame(registry);
    return registry;
}

/// Left to itself the C library learns from the first large picture to hold on to blocks of that size, on every thread.
void ReturnLargeBlocksWhenFreed() {
    // Setting a threshold also switches off glibc's own adjustment of both. Blocks from 1 MiB up
    // are then normally mapped separately and unmapped when freed.
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

}  // namespace

Engine::Engine(Options engineOptions) : options(std::move(engineOptions)) {
    ReturnLargeBlocksWhenFreed();
    // The flag outlives an Engine: left set by an earlier Quit, it would end Run before its first
    // frame.
    quitting = false;
    gameClock = {};
    AssetFiles::SetExtraFolders(options.extraAssetFolders);
    StopSignals::LeaveToSystem();
    Screen::Open(options.screen);
    Audio::Open(options.sound);
    contacts = std::make_unique<ContactWorld>();
    stage = std::make_unique<Stage>(AllComponents(options.registerComponents));
}

Engine::~Engine() {
    // Reset by hand because members are destroyed only after this body, when sound and screen
    // would already be closed.
    stage.reset();
    contacts.reset();
    Interface::Reset();
    Input::Reset();
    StopSignals::Reset();
    Audio::Close();
    Screen::Close();
}

void Engine::Run() {
    using Steady = std::chrono::steady_clock;
    Steady::time_point previous = Steady::now(), due = previous;
    StopSignals::Catch();
    while (!quitting && Input::PollWindow()) {
        const Steady::time_point now = Steady::now();
        Advance(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        Draw();
        // Counted from when the last was due: oversleeping would otherwise add up, and miss a refresh now and then.
        due = std::max(due + std::chrono::microseconds(1'000'000 / targetFrameRate), now);
        // A frame that overran moves the due time to its own start, so the sleep returns at once
        // and lost time is dropped, not made up by a burst of short frames. At 60 a second the
        // step is 16666 microseconds.
        std::this_thread::sleep_until(due);
    }
}

void Engine::Advance(float seconds) {
    // This only sets the flag: the rest of the frame still runs, and Run notices afterwards.
    if (StopSignals::EndsNow()) Quit();
    gameClock.BeginFrame(seconds);
    Input::BeginFrame();
    net::PumpLinks();
    stage->RunStarts();
    while (gameClock.NextStep()) {
        stage->RunSteps();
        stage->RunStarts();
        contacts->Step();
    }
    stage->RunFrames();
    stage->scheduler.ResumeDue();
    stage->RunLateFrames();
    // Destruction and the scene change wait until the frame's callbacks are over; layout follows
    // them, so it works on what will be drawn.
    stage->DestroyDoomed();
    stage->SwitchScene();
    Interface::Layout();
    Audio::Update();
    Heap::ReturnFreedNowAndThen(seconds);
    if (options.endOfFrame) options.endOfFrame();
}

void Engine::Compose() {
    Screen::Compose(Interface::Draw);
}

void Engine::Draw() {
    Compose();
    Screen::Present();
}

void Engine::SaveScreenshot(const std::filesystem::path& png) {
    Compose();
    Screen::SavePng(png);
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void SetTargetFrameRate(int framesPerSecond) {
    // The lower bound also keeps the division in Run away from zero.
    targetFrameRate = std::clamp(framesPerSecond, 10, 360);
}

}  // namespace engine
