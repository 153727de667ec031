#pragma once

#include <memory>
#include <span>

#include "engine/Math.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// A picture of the window's size, put onto the window by rectangles, as the software GL copies it: byte for byte,
/// where a textured rectangle would have every pixel shaded, at about ten times the cost. Its pixels are those of
/// `kFormat`, which is the window's own, so that nothing is converted on the way. It works behind the renderer's back,
/// on the GL context that the renderer's target is in, and leaves the renderer's state as it found it. For the main
/// thread.
class WindowCopy {
public:
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

    /// None if the GL cannot do it.
    static std::unique_ptr<WindowCopy> Make(SDL_Renderer& renderer, glm::ivec2 size);
    WindowCopy(const WindowCopy&) = delete;
    ~WindowCopy();

    /// What the window shows in a rectangle, rows `pitch` bytes apart from the top, read straight into `pixels` rather
    /// than through the renderer's copies on the way. False if the GL could not.
    bool Read(const SDL_Rect& rect, Uint8* pixels, int pitch);
    /// Pixels for one rectangle of the picture, rows `pitch` bytes apart.
    void Update(const SDL_Rect& rect, const Uint8* pixels, int pitch);
    /// Onto the window, where each lies in the picture.
    void Show(std::span<const SDL_Rect> rectangles);

private:
    struct Gl;
    WindowCopy(SDL_Renderer& renderer, const Gl& loaded, glm::ivec2 size);

    SDL_Renderer* renderer;
    std::unique_ptr<const Gl> gl;
    unsigned texture = 0, framebuffer = 0;
};

}  // namespace engine
