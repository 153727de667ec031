#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// Paints a frame without ground onto the window. Without a graphics card every pixel painted costs, and a screen
/// such as the title moves in a few places only; the software GL keeps the window's picture from one frame to the
/// next, so there a frame is painted again only where it differs from the last. A pixel is left as it was when the
/// triangles over it are the same as before, in the same order: what a frame shows is the same as if it had been
/// painted whole. Elsewhere each frame is painted whole.
///
/// A picture that fades over or under others, such as the title's landscapes, changes every pixel under it each
/// frame, though only its alpha changes. So once a run of triangles changes nothing but one alpha that they share, the
/// frame is painted twice over their area, without them and with them opaque, and what the window shows there is
/// mixed from those two pictures while they fade: that is what blending them at that alpha gives, to a level of a
/// colour, at the cost of one copy. Where anything else changes meanwhile, it is painted as it is. For one renderer;
/// the main thread's.
class FramePicture {
public:
    explicit FramePicture(SDL_Renderer& renderer);

    /// Onto the window, in the target's pixels. What `generation` counts are the textures that have changed under
    /// triangles that stay the same, such as those freed, whose successors may come at the same address.
    void Paint(const Batches& frame, Color background, glm::ivec2 target, int generation);
    /// Something else was painted onto the window, or its picture was lost.
    void Forget() { painted.clear(), isShown = false, fade.reset(); }

private:
    struct Triangle {
        std::uint64_t fingerprint;  ///< Of its texture and its corners: where, of what colour and texture coordinates.
        std::uint64_t shape;        ///< The same but for the alpha of its corners.
        int alpha;                  ///< That all its corners have, or -1.
        glm::ivec2 low, high;       ///< The pixels that it may touch, with a pixel to spare.
        std::array<Vec2, 3> corners;
    };
    /// Triangles side by side in a frame that share an alpha.
    struct Run {
        size_t first = 0, count = 0;
        int alpha = 0;
        glm::ivec2 low{0}, high{0};  ///< The cells that it may touch; `high` is past them.

        int Cells() const { return (high.x - low.x) * (high.y - low.y); }
    };
    /// A run that fades, and the two pictures of its area from which it is shown.
    struct Fade {
        Run run;                           ///< In the frame painted last.
        std::vector<Uint8> without, with;  ///< RGBA over the run's cells, row by row.
        std::vector<Uint8> mixed;          ///< Of the two, for the texture.
        std::vector<bool> same, stale;     ///< By the run's cells: the two alike; painted as they are.
        Texture texture;                   ///< The target's size; first for painting the two, then for showing.
        glm::ivec2 textureSize{0};
    };
    void Fingerprint(const Batches& frame);
    /// The cells to paint as they are, and those to show mixed from the pictures of a fade, which it follows, begins
    /// or ends.
    void ChooseCells(const Batches& frame, std::vector<bool>& direct, std::vector<bool>& mixed);
    /// For each triangle painted last, the one of this frame in its place and of its shape, or none.
    std::vector<size_t> Matches() const;
    /// The run faded last, if this frame has it at another alpha where it was.
    std::optional<Run> Followed(const std::vector<size_t>& matchOf) const;
    /// The largest run of triangles of this frame whose alpha alone changed, other than `besides`.
    std::optional<Run> Largest(const std::vector<size_t>& matchOf, const std::optional<Run>& besides) const;
    /// The cells that triangles left out of the last frame, or new in this one, or changed, may touch, but for those
    /// of `fading`, whose alpha changes.
    std::vector<bool> ChangedCells(const std::vector<size_t>& matchOf, const std::optional<Run>& fading) const;
    void Mark(std::vector<bool>& cells, const Triangle& triangle) const;
    glm::ivec2 PixelOf(glm::ivec2 cell) const { return glm::min(cell * kCellSide, target); }

    /// Paints the two pictures of a fade of this run; false if they cannot be read.
    bool Capture(const Batches& frame, const Run& run);
    /// Mixes the two pictures of the fade at its alpha over these rectangles of pixels, and shows that.
    void ShowMixed(const std::vector<SDL_Rect>& rectangles);
    /// A rectangle of pixels, painted over the background; with a run, that at this alpha, 0 leaving it out.
    void PaintArea(const Batches& frame, glm::ivec2 low, glm::ivec2 high, const Run* run = nullptr,
                   Uint8 runAlpha = 0) const;
    /// Calls `paint` for rectangles of cells that together are the marked ones, as few as it finds.
    void ForRectangles(std::vector<bool> marked, const std::function<void(glm::ivec2, glm::ivec2)>& paint) const;

    static constexpr int kCellSide = 32;

    SDL_Renderer* renderer;
    bool windowKeepsPicture;
    bool isShown = false;  ///< The window shows the last frame painted.
    glm::ivec2 target{0}, cells{0};
    SDL_Color background{};
    int generation = 0;
    std::vector<Triangle> painted, triangles;
    std::optional<Fade> fade;
};

}  // namespace engine
