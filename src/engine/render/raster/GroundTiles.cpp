#include "engine/render/raster/GroundTiles.h"

#include "engine/render/raster/Atlas.h"

namespace engine {
namespace {

constexpr int kTileSide = 128;
/// Around each tile, for the filter to read when the view stands at another fraction of a pixel than it was painted
/// at.
constexpr int kMargin = 1;
constexpr int kSlotSide = kTileSide + 2 * kMargin;
/// Less than anyone could tell, and more than the rounding of a view that moves.
constexpr float kStillPixels = 1.f / 16;
constexpr float kSamePhase = 1e-3f;
/// A view that pauses between two moves is not yet at rest.
constexpr int kFramesToRest = 6;

glm::ivec2 TileOf(Vec2 pixel, Vec2 anchor) {
    return glm::floor((pixel - anchor) / static_cast<float>(kTileSide));
}

Vec2 PositionOf(const SDL_Vertex& vertex) {
    return {vertex.position.x, vertex.position.y};
}

}  // namespace

void GroundTiles::Prepare(const Batches& ground, Vec2 newAnchor, glm::ivec2 target, int generation) {
    anchor = newAnchor;
    first = TileOf(Vec2(0), anchor);
    across = TileOf(Vec2(target) - kSamePhase, anchor) - first + 1;
    wanted.clear();
    for (int y = 0; y < across.y; ++y) {
        for (int x = 0; x < across.x; ++x) wanted.push_back({first + glm::ivec2(x, y), anchor, {}, generation});
    }
    for (size_t b = 0; b < ground.batches.size(); ++b) {
        SDL_Texture* texture = ground.batches[b].texture;
        const size_t base = ground.batches[b].firstVertex;
        for (size_t i = ground.batches[b].firstIndex; i + 2 < ground.IndexEnd(b); i += 3) {
            const std::array<const SDL_Vertex*, 3> triangle{&ground.vertices[base + ground.indices[i]],
                                                            &ground.vertices[base + ground.indices[i + 1]],
                                                            &ground.vertices[base + ground.indices[i + 2]]};
            Vec2 low = PositionOf(*triangle[0]), high = low;
            for (const SDL_Vertex* corner : triangle) {
                low = glm::min(low, PositionOf(*corner));
                high = glm::max(high, PositionOf(*corner));
            }
            const glm::ivec2 from = glm::max(TileOf(low - Vec2(kMargin), anchor), first);
            const glm::ivec2 to = glm::min(TileOf(high + Vec2(kMargin), anchor), first + across - 1);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    for (const SDL_Vertex* corner : triangle) TileAt({x, y}).corners.emplace_back(texture, *corner);
                }
            }
        }
    }
}

void GroundTiles::Paint(Color background, bool exact) {
    if (wanted.empty()) return;
    if (glm::any(glm::lessThan(ringSlots, across))) MakeRing(glm::max(ringSlots, across));
    const bool still = glm::all(glm::lessThan(glm::abs(anchor - paintedAnchor), Vec2(kSamePhase)));
    framesStill = still ? framesStill + 1 : 0;
    paintedAnchor = anchor;
    const bool atRest = exact || framesStill >= kFramesToRest;
    int repainted = 0;
    for (Tile& tile : wanted) {
        tile.background = ToBytes(background);
        std::optional<Tile>& slot = slots[SlotOf(tile.index)];
        if (slot && slot->Shows(tile, atRest)) continue;
        if (repainted++ == 0) {
            SDL_SetRenderTarget(renderer, ring.get());
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        }
        PaintTile(tile);
        slot = tile;
    }
    if (repainted > 0) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, nullptr);
    }
}

bool GroundTiles::Tile::Shows(const Tile& other, bool atRest) const {
    const auto samePlace = [&](const SDL_Vertex& a, const SDL_Vertex& b) {
        const Vec2 moved = (PositionOf(a) - anchor) - (PositionOf(b) - other.anchor);
        return std::abs(moved.x) < kStillPixels && std::abs(moved.y) < kStillPixels;
    };
    const auto same = [&](const std::pair<SDL_Texture*, SDL_Vertex>& a, const std::pair<SDL_Texture*, SDL_Vertex>& b) {
        return a.first == b.first && a.second.color == b.second.color && a.second.tex_coord.x == b.second.tex_coord.x &&
               a.second.tex_coord.y == b.second.tex_coord.y && samePlace(a.second, b.second);
    };
    const Vec2 phase = anchor - glm::floor(anchor), otherPhase = other.anchor - glm::floor(other.anchor);
    return index == other.index && background == other.background && generation == other.generation &&
           (!atRest || glm::all(glm::lessThan(glm::abs(phase - otherPhase), Vec2(kSamePhase)))) &&
           std::ranges::equal(corners, other.corners, same);
}

size_t GroundTiles::SlotOf(glm::ivec2 index) const {
    const glm::ivec2 slot = (index % ringSlots + ringSlots) % ringSlots;
    return static_cast<size_t>(slot.y * ringSlots.x + slot.x);
}

void GroundTiles::MakeRing(glm::ivec2 slotCount) {
    ringSlots = slotCount;
    ring = CreateTexture(*renderer, ringSlots.x * kSlotSide, ringSlots.y * kSlotSide, SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureBlendMode(ring.get(), SDL_BLENDMODE_NONE);
    slots.assign(static_cast<size_t>(ringSlots.x * ringSlots.y), std::nullopt);
}

/// Each pixel lands exactly as many whole pixels away as it would on the screen.
void GroundTiles::PaintTile(const Tile& tile) {
    const size_t slot = SlotOf(tile.index);
    const glm::ivec2 corner = glm::ivec2(slot % ringSlots.x, slot / ringSlots.x) * kSlotSide;
    const SDL_Rect area{corner.x, corner.y, kSlotSide, kSlotSide};
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawColor(renderer, tile.background.r, tile.background.g, tile.background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &area);

    const Vec2 shift = Vec2(corner + kMargin) - glm::floor(tile.anchor) - Vec2(tile.index * kTileSide);
    std::vector<SDL_Vertex> run;
    for (size_t i = 0; i < tile.corners.size(); ++i) {
        SDL_Vertex vertex = tile.corners[i].second;
        vertex.position = {vertex.position.x + shift.x, vertex.position.y + shift.y};
        run.push_back(vertex);
        if (i + 1 == tile.corners.size() || tile.corners[i + 1].first != tile.corners[i].first) {
            SDL_RenderGeometry(renderer, tile.corners[i].first, run.data(), static_cast<int>(run.size()), nullptr, 0);
            run.clear();
        }
    }
}

void GroundTiles::Draw() const {
    if (wanted.empty()) return;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const Vec2 ringPixels = Vec2(ringSlots * kSlotSide);
    for (const Tile& tile : wanted) {
        const size_t slot = SlotOf(tile.index);
        const std::optional<Tile>& painted = slots[slot];
        // Where the world's pixels lie in the slot: as far from its corner as the anchor was in its pixel.
        const Vec2 texel = Vec2(glm::ivec2(slot % ringSlots.x, slot / ringSlots.x) * kSlotSide + kMargin) +
                           painted->anchor - glm::floor(painted->anchor);
        const Vec2 low = anchor + Vec2(tile.index * kTileSide);
        const int base = static_cast<int>(vertices.size());
        for (const glm::ivec2 side : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1)}) {
            const Vec2 position = low + Vec2(side * kTileSide), uv = (texel + Vec2(side * kTileSide)) / ringPixels;
            vertices.push_back({{position.x, position.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SDL_RenderGeometry(renderer, ring.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine
