#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"

namespace engine {

/// Paints a frame without ground onto the window. Without a graphics card every pixel painted costs, and a screen
/// such as the title moves in a few places only; the software GL keeps the window's picture from one frame to the
/// next, so there a frame is painted again only where it differs from the last. A pixel is left as it was when the
/// triangles over it are the same as before, in the same order: what a frame shows is the same as if it had been
/// painted whole. Elsewhere each frame is painted whole. For one renderer; the main thread's.
class FramePicture {
public:
    explicit FramePicture(SDL_Renderer& renderer);

    /// Onto the window, in the target's pixels. What `generation` counts are the textures that have changed under
    /// triangles that stay the same, such as those freed, whose successors may come at the same address.
    void Paint(const Batches& frame, Color background, glm::ivec2 target, int generation);
    /// Something else was painted onto the window, or its picture was lost.
    void Forget() { painted.clear(), isShown = false; }

private:
    struct Triangle {
        std::uint64_t fingerprint;  ///< Of its texture and its corners: where, of what colour and texture coordinates.
        glm::ivec2 low, high;       ///< The pixels that it may touch, with a pixel to spare.
    };

    void Fingerprint(const Batches& frame);
    /// The cells that triangles left out of the last frame, or new in this one, may touch.
    std::vector<bool> ChangedCells() const;
    /// A rectangle of pixels, painted over the background.
    void PaintArea(const Batches& frame, SDL_Color background, glm::ivec2 low, glm::ivec2 high) const;

    SDL_Renderer* renderer;
    bool windowKeepsPicture;
    bool isShown = false;  ///< The window shows the last frame painted.
    glm::ivec2 target{0}, cells{0};
    SDL_Color background{};
    int generation = 0;
    std::vector<Triangle> painted, triangles;
};

}  // namespace engine
