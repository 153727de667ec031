#include "engine/Engine.h"

#include <chrono>
#include <thread>

#include "engine/Components.h"
#include "engine/Errors.h"
#include "engine/assets/AssetFiles.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/ContactWorld.h"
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

}  // namespace

Engine::Engine(Options engineOptions) : options(std::move(engineOptions)) {
    quitting = false;
    gameClock = {};
    AssetFiles::SetExtraFolders(options.extraAssetFolders);
    Screen::Open(options.screen);
    Audio::Open(options.sound);
    contacts = std::make_unique<ContactWorld>();
    stage = std::make_unique<Stage>(AllComponents(options.registerComponents));
}

Engine::~Engine() {
    stage.reset();
    contacts.reset();
    Interface::Reset();
    Input::Reset();
    Audio::Close();
    Screen::Close();
}

void Engine::Run() {
    using Steady = std::chrono::steady_clock;
    Steady::time_point previous = Steady::now();
    while (!quitting && Input::PollWindow()) {
        const Steady::time_point now = Steady::now();
        Advance(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        Draw();
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / targetFrameRate));
    }
}

void Engine::Advance(float seconds) {
    gameClock.BeginFrame(seconds);
    Input::BeginFrame();
    stage->RunStarts();
    while (gameClock.NextStep()) {
        stage->RunSteps();
        stage->RunStarts();
        contacts->Step();
    }
    stage->RunFrames();
    stage->scheduler.ResumeDue();
    stage->RunLateFrames();
    stage->DestroyDoomed();
    stage->SwitchScene();
    Interface::Layout();
    Audio::Update();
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
    targetFrameRate = std::clamp(framesPerSecond, 10, 360);
}

}  // namespace engine
