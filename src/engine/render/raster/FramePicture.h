#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Batches.h"
#include "engine/render/raster/Sdl.h"
#include "engine/render/raster/WindowCopy.h"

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
/// mixed from those two pictures while they fade, in the cells where they differ: that is what blending them at that
/// alpha gives, to a level or two of a colour, at the cost of one copy. A smaller run that fades over the same while,
/// such as a glow in front of such a picture, is mixed from four pictures of its own area, with either run left out or
/// opaque; one that begins later takes its place if it is larger. Where anything else changes meanwhile, it is painted
/// as it is. A faint run that is new, such as a picture that begins to fade in, is taken for one that fades from clear;
/// and where a fade begins from clear or opaque, the window already shows one of its pictures. Its last step, to opaque
/// or to clear, is mixed as the others, as is a run that is gone at once, and the smaller fade goes on from its own
/// pictures with the larger opaque or left out. What is clear, or gone from under an opaque picture over the whole
/// target, changes nothing; a fade that comes to rest between is painted as it is once, and is then a fade no more.
/// For one renderer; the main thread's.
class FramePicture {
public:
    explicit FramePicture(SDL_Renderer& renderer);

    /// Onto the window, in the target's pixels. What `generation` counts are the textures that have changed under
    /// triangles that stay the same, such as those freed, whose successors may come at the same address; but for the
    /// textures that it is told of.
    void Paint(const Batches& frame, Color background, glm::ivec2 target, int generation);
    /// Textures freed, whose addresses others may take, and then pages grown: what lay on the old pages lies on the
    /// new ones, at the same texels, so what is drawn from there is the same.
    void Follow(std::span<SDL_Texture* const> freed, std::span<const Atlas::Move> moves);
    /// Something else was painted onto the window, or its picture was lost.
    void Forget() { painted.clear(), isShown = false, outer.reset(), inner.reset(), shown.reset(), spare.clear(); }

private:
    struct Triangle {
        std::uint64_t fingerprint;  ///< Of its texture and its corners: where, of what colour and texture coordinates.
        std::uint64_t shape;        ///< The same but for the alpha of its corners.
        std::uint64_t look;         ///< The same but for where it is.
        int alpha;                  ///< That all its corners have, or -1.
        bool isOpaque;              ///< Drawn opaque all over.
        glm::ivec2 low, high;       ///< The pixels that it may touch, with a pixel to spare.
        std::array<Vec2, 3> corners;
    };
    /// Triangles side by side in a frame that share an alpha.
    struct Run {
        size_t first = 0, count = 0;
        int alpha = 0;
        int alphaBefore = -1;        ///< In the last frame, 0 if it was not in it; -1 if that is not known.
        glm::ivec2 low{0}, high{0};  ///< The cells that it may touch; `high` is past them.
        bool isGone = false;         ///< Its triangles were the last frame's from `first`, and this one has none.

        int Cells() const { return (high.x - low.x) * (high.y - low.y); }
        bool Has(size_t triangle) const { return !isGone && triangle >= first && triangle < first + count; }
        bool Had(size_t triangle) const { return isGone && triangle >= first && triangle < first + count; }
    };
    /// Pictures of the area of a run that fades, from which it is shown.
    struct Fade {
        std::vector<Run> runs;  ///< That it is mixed for: its own, or of an inner fade, the outer's and its own.
        /// RGBA over its own run's cells, row by row, with each run left out or opaque: the first by the lowest bit.
        std::vector<std::vector<Uint8>> pictures;
        std::vector<Uint8> mixed;       ///< Of them, for the texture.
        std::vector<bool> same, stale;  ///< By its cells: the pictures alike; painted as they are.
        int stillFrames = 0;            ///< Since its alphas last changed.

        const Run& Own() const { return runs.back(); }
        size_t CellOf(glm::ivec2 cell) const {
            return static_cast<size_t>((cell.y - Own().low.y) * (Own().high.x - Own().low.x) + cell.x - Own().low.x);
        }
    };
    /// Where the cells are shown from.
    struct Shown {
        std::vector<bool> direct, outer, inner;
    };

    void Fingerprint(const Batches& frame);
    /// The same for a texture and the pages that it has grown into.
    std::uint64_t NameOf(SDL_Texture* texture);
    /// The cells to paint as they are, and those to show mixed from the pictures of the fades, which it follows,
    /// begins or ends.
    Shown ChooseCells(const Batches& frame);
    /// Of the cells of a fade, those to paint as they are and those to show mixed, given those that changed around
    /// the runs that fade. Those of another fade within it are left to that.
    void Choose(Fade& fade, std::span<const Run> fading, bool isCaptured, const std::vector<bool>& changed,
                std::vector<bool>& direct, std::vector<bool>& mixed, const Fade* within) const;
    /// For each triangle painted last, the one of this frame in its place and of its shape, or none.
    std::vector<size_t> Matches() const;
    /// A run of the last frame, if this one has it where it was, at an alpha that all its triangles share; or gone
    /// whole, as if clear.
    std::optional<Run> Followed(const std::vector<size_t>& matchOf, const Run& last) const;
    /// The largest run of triangles of this frame whose alpha alone changed, or that are new and faint but did not
    /// only move, but for those in `besides`.
    std::optional<Run> Largest(const std::vector<size_t>& matchOf, std::span<const Run> besides) const;
    /// The cells that triangles left out of the last frame, or new in this one, or changed, may touch, but for those
    /// of `fading`, whose alpha changes.
    std::vector<bool> ChangedCells(const std::vector<size_t>& matchOf, std::span<const Run> fading) const;
    /// Triangles painted last before this one are hidden in this frame, by a picture over the whole target.
    size_t HiddenBefore(const std::vector<size_t>& matchOf) const;
    void Mark(std::vector<bool>& cells, const Triangle& triangle) const;
    /// The cells within which a triangle lies, and those past them.
    std::pair<glm::ivec2, glm::ivec2> CellsOf(const Triangle& triangle) const {
        return {glm::clamp(triangle.low / kCellSide, glm::ivec2(0), cells - 1),
                glm::clamp(triangle.high / kCellSide, glm::ivec2(0), cells - 1) + 1};
    }
    glm::ivec2 PixelOf(glm::ivec2 cell) const { return glm::min(cell * kCellSide, target); }

    /// Paints the pictures of a fade of these runs, over the area of the last, onto the window, which then shows one
    /// of them there. None if they cannot be read. A fade of one run that was opaque or not there in the last frame
    /// takes that picture from the window, but for the `unknown` cells, which it leaves to be painted as they are. An
    /// inner fade of two runs takes those of `earlier`, a fade of its own run alone, for the pictures with the other
    /// as it was before, opaque or left out; there it paints again only the `unknown` cells and those that had gone
    /// stale.
    std::optional<Fade> Capture(const Batches& frame, std::vector<Run> runs, const std::vector<bool>& unknown = {},
                                Fade* earlier = nullptr);
    /// The outer fade that a larger one takes the place of, if its pictures serve the inner that it becomes.
    static Fade* HeldOver(std::optional<Fade>& earlier, std::span<const Run> fading);
    /// For the picture of a fade with each run opaque or left out, as its bits say: the first by the lowest.
    static std::vector<std::pair<Run, Uint8>> AlphasOf(std::span<const Run> runs, size_t picture);
    /// Ends a fade, keeping its pictures' memory for the next: a picture of the window's size, fresh from the system,
    /// costs a fade that begins milliseconds of filling.
    void Drop(std::optional<Fade>& fade);
    void Keep(std::vector<Uint8> bytes);
    /// So many bytes, in memory that a fade had if there is any; what they hold is left to be painted over.
    std::vector<Uint8> Reused(size_t bytes);
    /// Mixes the pictures of the fades at their alphas over these rectangles of pixels, and shows that.
    void ShowMixed(const std::vector<std::pair<Fade*, SDL_Rect>>& rectangles);
    /// A rectangle of pixels, painted over the background, with these runs at these alphas, 0 leaving one out.
    void PaintArea(const Batches& frame, glm::ivec2 low, glm::ivec2 high,
                   std::span<const std::pair<Run, Uint8>> runs = {}) const;
    /// Calls `paint` for rectangles of cells that together are the marked ones, as few as it finds.
    void ForRectangles(std::vector<bool> marked, const std::function<void(glm::ivec2, glm::ivec2)>& paint) const;

    /// What changed, or fades where its pictures differ, is painted again in rectangles of whole cells.
    static constexpr int kCellSide = 32;
    /// Enough for the pictures of a fade over the whole target and its mix, and of a smaller one within it.
    static constexpr size_t kMostSpare = 8;

    SDL_Renderer* renderer;
    bool windowKeepsPicture;
    bool isShown = false;  ///< The window shows the last frame painted.
    glm::ivec2 target{0}, cells{0};
    SDL_Color background{};
    int generation = 0;
    std::vector<Triangle> painted, triangles;
    std::unordered_map<SDL_Texture*, std::uint64_t> names;
    std::uint64_t nextName = 0;
    std::optional<Fade> outer, inner;  ///< An inner fade, if any, lies in an outer one's while.
    /// What fades is shown from; the target's size. It is kept between fades, which come one after the other on a
    /// screen such as the title, as making it costs a fade that begins milliseconds.
    std::unique_ptr<WindowCopy> shown;
    std::vector<std::vector<Uint8>> spare;  ///< Of fades that ended.
};

}  // namespace engine
