#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

class Application;

namespace engine {
class Engine;
}

namespace drive {

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path screenshotFolder = "build/screenshots";
    std::vector<std::filesystem::path> assetFolders;
    engine::PlatformKind platform = engine::PlatformKind::Linux;
    std::string locale = "en_US";
    std::optional<std::string> server;
    int width = 1280, height = 720;
    std::uint64_t seed = 1;
    /// Faults that the engine reports are printed but fail nothing.
    bool keepGoing = false;
    /// Plays in a real window, with sound and no faster than real time.
    bool window = false;
    /// Input takes the way of a player's: xdotool gives it to the X server, and the window reports it.
    bool xdotool = false;
    /// Without a window, no faster than real time either, as a game that plays with another process must.
    bool realTime = false;
    /// Runs each frame in the driver's place, for a tool that measures them.
    std::function<void(engine::Engine&)> runFrame;

    /// Takes a line such as "size 960x720"; false if it is no option.
    bool Read(const Line& line);
};

/// The whole game, as a rule without a window, played through real input in frames of 1/50 s, as fast as they can be
/// computed. One at a time. Whatever goes wrong throws Failure.
class Driver {
public:
    static constexpr float kFrameSeconds = 0.02f;

    explicit Driver(Options options);
    ~Driver();

    /// Runs one command of the script language.
    void Run(const Line& line);
    void Run(std::string_view command) { Run(Line::Parse(command)); }

    void Frame();
    void Wait(float seconds);
    /// Runs frames until the condition holds; false if it never does in that time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Runs frames until the scene that was asked for has started.
    void AwaitScene();

    /// Takes "X Y", a name or a quoted text from the words, and waits a moment for it to come within reach.
    engine::Vec2 AimAt(Words& words);
    /// Each of these lets a frame pass. Screen points are in canvas units; two pointers may be down at once.
    void Press(engine::Vec2 point, int pointer = 0);
    void MoveTo(engine::Vec2 point, float seconds = 0, int pointer = 0);
    void Release(int pointer = 0);
    void Tap(engine::Vec2 point);
    void SetKey(engine::Key key, bool down);
    /// As the close button of a window's frame does. Where the game does not ask first, it is then quitting.
    void CloseWindow();
    void Send(engine::InputEvent event);
    /// Where a pointer is held.
    engine::Vec2 PointerPosition(int pointer) const;
    /// The lowest pointer that is not held.
    int FreePointer() const;

    /// A relative name goes into the screenshot folder. Returns the file.
    std::filesystem::path Screenshot(const std::filesystem::path& name);
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    engine::Engine& GetEngine();
    /// Seeded, and apart from the game's own random sources.
    std::mt19937_64& Dice() { return dice; }

private:
    void ShowFrame();
    void CheckErrors() const;

    Options options;
    std::unique_ptr<Application> application;
    std::map<int, engine::Vec2> heldPointers;
    std::mt19937_64 dice;
    std::int64_t frames = 0;
    std::chrono::steady_clock::time_point frameDue;
};

}  // namespace drive
