#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"

namespace engine {

/// The ground, painted once into tiles that are fixed to the world and then copied onto each frame without blending.
/// Its soft patches overlap many times over, and without a graphics card every layer of them costs about as much as
/// the whole screen once. A tile is painted again when what lies on it changes, or once the view has come to rest at
/// another fraction of a pixel, so that a picture at rest is the same as one painted straight onto the screen. The
/// tiles share one texture, a ring of slots that the view moves over, and all are painted at one fraction of a pixel,
/// so that they are copied in a few large rectangles. For one renderer; the main thread's.
class GroundTiles {
public:
    explicit GroundTiles(SDL_Renderer& renderer) : renderer(&renderer) {}

    /// Takes the ground of a frame, in the target's pixels, and the point of them that is fixed to the world. What
    /// `generation` counts are the textures that have been freed, whose successors may come at the same address.
    void Prepare(const Batches& ground, Vec2 anchor, glm::ivec2 target, int generation);
    /// Nothing is drawn from tiles until the next Prepare that has some.
    void Skip() { wanted.clear(); }
    /// Paints the tiles that have changed onto their slots, over the clear colour; it leaves the target unset.
    /// While the view moves, a tile is copied to another fraction of a pixel than it was painted at, a shift that
    /// nobody sees in motion; `exact` paints it again instead, as is done once the view stands still. Returns how many
    /// tiles it painted.
    int Paint(Color background, bool exact);
    /// How they are copied onto the target: without blending, over all of it, in one batch, in rectangles of four
    /// corners each from the top left.
    const Batches& Copy() const { return copy; }
    /// Where on the target the copy shows what the last Paint changed.
    std::span<const Rect> PaintedAreas() const { return paintedAreas; }

private:
    struct Tile {
        glm::ivec2 index;
        Vec2 phase;  ///< The fraction of a pixel that the world's pixels are painted at.
        SDL_Color background;
        int generation;
        /// Of the triangles on it, back to front, each with its texture, colours and texture coordinates.
        std::uint64_t looks;
        /// Which of `placed` those triangles are, in `places`.
        size_t firstPlace, placeCount;
    };
    /// Where the corners of a triangle lie against the anchor.
    using Corners = std::array<Vec2, 3>;
    struct Slot {
        Tile tile;
        /// Those on it when it was painted, back to front, in `kept`.
        std::vector<std::uint32_t> triangles;
    };
    /// A triangle that slots were painted from, kept once for all the tiles painted with it: a soft patch lies on
    /// many tiles.
    struct Kept {
        Corners corners;
        std::uint32_t holders;  ///< The slots that have it.
    };
    /// A triangle of the ground and the tiles that it may touch.
    struct Placed {
        glm::ivec2 from, to;
        Corners corners;
    };

    /// As the view moves, where a triangle lies against the anchor changes by a little, from rounding alone: that is
    /// not counted as a change.
    bool Shows(const Slot& slot, const Tile& wanted, bool atRest) const;

    Tile& TileAt(glm::ivec2 index) { return wanted[(index.y - first.y) * across.x + index.x - first.x]; }
    std::span<const std::uint32_t> TrianglesOn(const Tile& tile) const {
        return std::span(places).subspan(tile.firstPlace, tile.placeCount);
    }
    /// Along the x (0) or y (1) axis of the ring.
    int SlotCoordinate(int index, int axis) const;
    glm::ivec2 SlotCorner(glm::ivec2 index) const;
    size_t SlotOf(glm::ivec2 index) const;
    void MakeRing(glm::ivec2 slots);
    /// Keeps the triangles on the tiles that are `stale` for the slots they are painted on, in the place of those
    /// that the slots had; where each of `placed` is kept.
    std::vector<std::uint32_t> Keep(const std::vector<int>& stale);
    /// Calls `paint` with the first and the count of each rectangle of the tiles in view that have one kind, as few
    /// as there may be. None crosses the ring's edge, and those of kind -1 are left out.
    void ForRectangles(std::vector<int> kinds, const std::function<void(glm::ivec2, glm::ivec2)>& paint) const;
    /// A rectangle of tiles that does not cross the ring's edge.
    size_t PaintTiles(glm::ivec2 firstTile, glm::ivec2 count, SDL_Color background, Vec2 phase);
    void MakeCopy();

    SDL_Renderer* renderer;
    const Batches* source = nullptr;  ///< The ground of the frame, as prepared.
    Texture ring;
    glm::ivec2 ringSlots{0};
    std::vector<std::optional<Slot>> slots;
    std::vector<Kept> kept;
    std::vector<std::uint32_t> unused;  ///< Of `kept`, those that no slot has.
    std::vector<Tile> wanted;           ///< Those in view, row by row.
    std::vector<std::uint32_t> places;  ///< The triangles on those in view, tile by tile.
    std::vector<Placed> placed;
    glm::ivec2 first{0}, across{0};
    glm::ivec2 fitting{0};  ///< The most tiles across that a view of the target needs.
    Vec2 anchor{0}, paintedAnchor{0};
    Vec2 ringPhase{0};  ///< That the tiles on the ring are painted at, while the view moves.
    Batches copy;
    std::vector<Rect> paintedAreas;
    int framesStill = 0;  ///< Paints in a row at the same anchor.
};

}  // namespace engine
