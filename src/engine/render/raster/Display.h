#pragma once

#include "engine/render/Screen.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// The window, or a hidden stand-in that needs no display server, and its renderer.
class Display {
public:
    /// Throws with one clear line.
    explicit Display(const ScreenOptions& options);

    SDL_Renderer& Target() const { return *renderer; }
    /// The share of a shown window's height that the canvas takes: less than all when it is narrower than 4:3.
    static float CanvasShare(Vec2 windowSize);
    /// Of the canvas.
    glm::ivec2 Pixels() const;
    /// The height of the black bar above the canvas.
    int BarPixels() const;
    void DrawBars() const;
    /// What has been drawn and not yet presented.
    Surface ReadPixels() const;
    /// Of a shown window; it goes back to the size it had, within the screen.
    void ToggleFullscreen();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    glm::ivec2 WindowPixels() const;
    /// Shrinks a shown window, frame and all, to fit the part of its screen that panels leave free, and centres it
    /// there.
    void KeepOnScreen() const;

    bool shown;
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    glm::ivec2 windowedSize;  ///< In screen points, to go back to from the full screen.
};

}  // namespace engine
