#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class ContactWorld;
class Stage;

/// Owns the scene, the screen and the sound device, and runs frames. One at a time, on the main thread.
class Engine {
public:
    struct Options {
        ScreenOptions screen;
        bool sound = false;
        /// Searched before the shipped assets.
        std::vector<std::filesystem::path> extraAssetFolders;
        /// Adds the game's component types to the engine's own.
        std::function<void(ComponentRegistry&)> registerComponents;
        /// Runs last in every frame.
        std::function<void()> endOfFrame;
    };

    /// Throws, with one clear line, when the window or the font cannot be had.
    explicit Engine(Options options);
    ~Engine();

    /// Plays in real time until Quit is called or the window is closed. SIGTERM and SIGINT are heard from then on
    /// (StopSignals), and until the program ends; before, they end it at once.
    void Run();
    /// One frame of that length: input, fixed steps, callbacks, sequences, destruction, scene change, layout.
    /// It draws nothing. Throws AssetError for a scene that cannot be loaded.
    void Advance(float seconds);
    /// Builds the frame's draw list without rasterising it. Never changes game state.
    void Compose();
    /// Composes the frame and shows it.
    void Draw();
    void SaveScreenshot(const std::filesystem::path& png);

private:
    Options options;
    std::unique_ptr<ContactWorld> contacts;
    std::unique_ptr<Stage> stage;
};

/// Ends Run after this frame.
void Quit();
bool IsQuitting();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine
