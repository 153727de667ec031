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
    glm::ivec2 Pixels() const;
    /// What has been drawn and not yet presented.
    Surface ReadPixels() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

}  // namespace engine
