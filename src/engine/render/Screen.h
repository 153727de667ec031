#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {

class DrawList;

struct ScreenOptions {
    enum class Mode {
        Window,
        Offscreen,  ///< No display is needed, and nothing is opened until the first picture is asked for.
    };

    Mode mode = Mode::Offscreen;
    std::string title;
    int width = 1280, height = 720;
    bool fullscreen = false;
};

/// The window. Every screen point in the engine is in canvas units: 480 high, as wide as the window's shape makes it
/// (854 at 16:9), with the origin at the bottom left.
namespace Screen {

inline constexpr float kHeight = 480;

Vec2 Size();
float PixelsPerUnit();

/// Which of the two Chinese scripts shapes the characters that they share.
enum class Script { Simplified, Traditional };
void SetScript(Script script);

/// A shown window fills its screen, or goes back to the size and place it had.
void ToggleFullscreen();
/// The window's picture was lost or spoilt: the next frame is painted, even if it shows the same as the last.
void Repaint();

// For the Engine.
void Open(const ScreenOptions& options);
void Close();
/// Rebuilds the frame's list: the world as the main camera sees it, the night, then what `overlay` adds.
void Compose(const std::function<void(DrawList&)>& overlay);
/// Rasterises the composed frame, and shows it or writes it to a file.
void Present();
void SavePng(const std::filesystem::path& png);
/// Of the frame that was composed last.
int DrawCalls();
/// Frames presented so far. One that would show the same as the window does already is not.
int PresentedFrames();
/// A scene has ended: its large pictures may go.
void ReleaseUnused();

}  // namespace Screen
}  // namespace engine
