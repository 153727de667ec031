#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"

namespace engine {

/// The ground, painted once into tiles that are fixed to the world and then copied onto each frame without blending.
/// Its soft patches overlap many times over, and without a graphics card every layer of them costs about as much as
/// the whole screen once. A tile is painted again when what lies on it changes, or once the view has come to rest at
/// another fraction of a pixel, so that a picture at rest is the same as one painted straight onto the screen. The
/// tiles share one texture, a ring of slots that the view moves over. For one renderer; the main thread's.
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
    /// nobody sees in motion; `exact` paints it again instead, as is done once the view stands still.
    void Paint(Color background, bool exact);
    /// All of them onto the target.
    void Draw() const;

private:
    struct Tile {
        glm::ivec2 index;
        Vec2 anchor;
        SDL_Color background;
        int generation;
        /// Three for each triangle, back to front, with the texture of each.
        std::vector<std::pair<SDL_Texture*, SDL_Vertex>> corners;

        /// As the view has moved since it was painted, its corners may have moved by a little, too.
        bool Shows(const Tile& wanted, bool atRest) const;
    };

    Tile& TileAt(glm::ivec2 index) { return wanted[(index.y - first.y) * across.x + index.x - first.x]; }
    size_t SlotOf(glm::ivec2 index) const;
    void MakeRing(glm::ivec2 slots);
    void PaintTile(const Tile& tile);

    SDL_Renderer* renderer;
    Texture ring;
    glm::ivec2 ringSlots{0};
    std::vector<std::optional<Tile>> slots;
    std::vector<Tile> wanted;  ///< Those in view, row by row.
    glm::ivec2 first{0}, across{0};
    Vec2 anchor{0}, paintedAnchor{0};
    int framesStill = 0;  ///< Paints in a row at the same anchor.
};

}  // namespace engine
