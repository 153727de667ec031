#include "engine/render/raster/GroundTiles.h"

#include <bit>

#include "engine/render/raster/Atlas.h"

namespace engine {
namespace {

constexpr int kTileSide = 64;
/// What the filter reads around a tile when the view stands at another fraction of a pixel than it was painted at.
constexpr int kMargin = 1;
/// Less than anyone could tell, and far more than the rounding of a view that moves.
constexpr float kStillPixels = 1.f / 16;
constexpr float kSamePhase = 1e-3f;
/// A view that pauses between two moves is not yet at rest.
constexpr int kFramesToRest = 6;

glm::ivec2 TileOf(Vec2 pixel, Vec2 anchor) {
    return glm::floor((pixel - anchor) / static_cast<float>(kTileSide));
}

/// A software rasteriser holds each triangle that it is given in memory until it has painted it, and a view's
/// ground painted at once takes megabytes. It is given this many at a time.
constexpr size_t kTrianglesBetweenWaits = 600;

void WaitForRenderer(SDL_Renderer& renderer) {
    SDL_RenderFlush(&renderer);
    // Of the GL that is loaded now: SDL loads it again for a later window, perhaps elsewhere.
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

}  // namespace

void GroundTiles::Prepare(const Batches& ground, Vec2 newAnchor, glm::ivec2 target, int generation) {
    anchor = newAnchor;
    first = TileOf(Vec2(0), anchor);
    // With the next tile for the filter to read.
    across = TileOf(Vec2(target + kMargin), anchor) - first + 1;
    fitting = (target + kMargin + kTileSide - 1) / kTileSide + 1;
    source = &ground;
    wanted.clear();
    for (int y = 0; y < across.y; ++y) {
        for (int x = 0; x < across.x; ++x) {
            wanted.push_back({first + glm::ivec2(x, y), anchor - glm::floor(anchor), {}, generation, kFirstMix, 0, 0});
        }
    }
    placed.clear();
    for (size_t b = 0; b < ground.batches.size(); ++b) {
        SDL_Texture* texture = ground.batches[b].texture;
        const size_t base = ground.batches[b].firstVertex;
        for (size_t i = ground.batches[b].firstIndex; i + 2 < ground.IndexEnd(b); i += 3) {
            const std::array<const SDL_Vertex*, 3> triangle{&ground.vertices[base + ground.indices[i]],
                                                            &ground.vertices[base + ground.indices[i + 1]],
                                                            &ground.vertices[base + ground.indices[i + 2]]};
            Vec2 low = PositionOf(*triangle[0]), high = low;
            std::uint64_t look = Mixed(kFirstMix, reinterpret_cast<std::uintptr_t>(texture));
            Placed& triangleOnTiles = placed.emplace_back();
            for (size_t corner = 0; corner < triangle.size(); ++corner) {
                const SDL_Vertex& vertex = *triangle[corner];
                low = glm::min(low, PositionOf(vertex));
                high = glm::max(high, PositionOf(vertex));
                triangleOnTiles.corners[corner] = PositionOf(vertex) - anchor;
                look = Mixed(Mixed(Mixed(look, std::bit_cast<std::uint32_t>(vertex.color)),
                                   std::bit_cast<std::uint32_t>(vertex.tex_coord.x)),
                             std::bit_cast<std::uint32_t>(vertex.tex_coord.y));
            }
            triangleOnTiles.from = glm::max(TileOf(low - Vec2(kMargin), anchor), first);
            triangleOnTiles.to = glm::min(TileOf(high + Vec2(kMargin), anchor), first + across - 1);
            for (int y = triangleOnTiles.from.y; y <= triangleOnTiles.to.y; ++y) {
                for (int x = triangleOnTiles.from.x; x <= triangleOnTiles.to.x; ++x) {
                    Tile& tile = TileAt({x, y});
                    tile.looks = Mixed(tile.looks, look);
                    ++tile.placeCount;
                }
            }
        }
    }
    size_t placeCount = 0;
    for (Tile& tile : wanted) {
        tile.firstPlace = placeCount;
        placeCount += std::exchange(tile.placeCount, 0);
    }
    places.resize(placeCount);
    for (size_t i = 0; i < placed.size(); ++i) {
        for (int y = placed[i].from.y; y <= placed[i].to.y; ++y) {
            for (int x = placed[i].from.x; x <= placed[i].to.x; ++x) {
                Tile& tile = TileAt({x, y});
                places[tile.firstPlace + tile.placeCount++] = static_cast<std::uint32_t>(i);
            }
        }
    }
}

int GroundTiles::Paint(Color background, bool exact) {
    paintedAreas.clear();
    if (wanted.empty()) return 0;
    // Of the size that any view of the target fits in, at once: the renderer keeps a texture that it has painted
    // into until it paints into another of the same size.
    if (glm::any(glm::lessThan(ringSlots, across))) MakeRing(glm::max(ringSlots, fitting));
    const bool still = glm::all(glm::lessThan(glm::abs(anchor - paintedAnchor), Vec2(kSamePhase)));
    framesStill = still ? framesStill + 1 : 0;
    paintedAnchor = anchor;
    const bool atRest = exact || framesStill >= kFramesToRest;
    std::vector<int> stale(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        Tile& tile = wanted[i];
        tile.background = ToBytes(background);
        const std::optional<Slot>& slot = slots[SlotOf(tile.index)];
        stale[i] = !slot || !Shows(*slot, tile, atRest) ? 0 : -1;
    }
    // While the view moves, new tiles are painted at the fraction of a pixel of those kept, which are then copied
    // together; a view at rest, or one that keeps nothing, has them painted at its own.
    if (atRest || std::ranges::none_of(stale, [](int kind) { return kind < 0; })) ringPhase = wanted[0].phase;
    const auto painted = static_cast<int>(std::ranges::count(stale, 0));
    if (painted == 0) {
        MakeCopy();
        return 0;
    }
    const std::vector<std::uint32_t> keptAt = Keep(stale);
    SDL_SetRenderTarget(renderer, ring.get());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Every triangle costs the rasteriser its memory each time it is drawn until the frame is done, and a patch spans
    // many tiles: so stale tiles that lie side by side on the ring are painted together.
    size_t drawn = 0;
    ForRectangles(std::move(stale), [&](glm::ivec2 low, glm::ivec2 count) {
        for (int y = low.y; y < low.y + count.y; ++y) {
            for (int x = low.x; x < low.x + count.x; ++x) {
                Tile& tile = wanted[static_cast<size_t>(y * across.x + x)];
                tile.phase = ringPhase;
                std::optional<Slot>& slot = slots[SlotOf(tile.index)];
                if (!slot) slot.emplace();
                slot->tile = tile;
                slot->triangles.clear();
                slot->triangles.resize(tile.placeCount);
                std::ranges::transform(TrianglesOn(tile), slot->triangles.begin(),
                                       [&](std::uint32_t triangle) { return keptAt[triangle]; });
            }
        }
        drawn += PaintTiles(first + low, count, wanted[0].background, ringPhase);
        // With what the filter reads around them.
        const Vec2 corner = anchor + Vec2((first + low) * kTileSide);
        paintedAreas.push_back({corner - Vec2(kMargin), corner + Vec2(count * kTileSide + kMargin)});
        if (drawn >= kTrianglesBetweenWaits) {
            WaitForRenderer(*renderer);
            drawn = 0;
        }
    });
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, nullptr);
    MakeCopy();
    return painted;
}

std::vector<std::uint32_t> GroundTiles::Keep(const std::vector<int>& stale) {
    std::vector<std::uint32_t> keptAt(placed.size(), 0);
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (stale[i] < 0) continue;
        if (const std::optional<Slot>& slot = slots[SlotOf(wanted[i].index)]) {
            for (const std::uint32_t triangle : slot->triangles) {
                if (--kept[triangle].holders == 0) unused.push_back(triangle);
            }
        }
        for (const std::uint32_t triangle : TrianglesOn(wanted[i])) ++keptAt[triangle];
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const std::uint32_t holders = keptAt[i];
        if (holders == 0) continue;
        if (unused.empty()) {
            unused.push_back(static_cast<std::uint32_t>(kept.size()));
            kept.emplace_back();
        }
        keptAt[i] = unused.back();
        unused.pop_back();
        kept[keptAt[i]] = {placed[i].corners, holders};
    }
    return keptAt;
}

void GroundTiles::ForRectangles(std::vector<int> kinds,
                                const std::function<void(glm::ivec2, glm::ivec2)>& paint) const {
    const auto at = [&](int x, int y) { return static_cast<size_t>(y * across.x + x); };
    const auto startsRing = [&](int tile, int axis) { return SlotCoordinate(first[axis] + tile, axis) == 0; };
    for (int y = 0; y < across.y; ++y) {
        for (int x = 0; x < across.x; ++x) {
            const int kind = kinds[at(x, y)];
            if (kind < 0) continue;
            int right = x + 1, bottom = y + 1;
            while (right < across.x && kinds[at(right, y)] == kind && !startsRing(right, 0)) ++right;
            const auto rowAlike = [&](int row) {
                for (int column = x; column < right; ++column) {
                    if (kinds[at(column, row)] != kind) return false;
                }
                return true;
            };
            while (bottom < across.y && !startsRing(bottom, 1) && rowAlike(bottom)) ++bottom;
            for (int row = y; row < bottom; ++row) {
                for (int column = x; column < right; ++column) kinds[at(column, row)] = -1;
            }
            paint({x, y}, {right - x, bottom - y});
        }
    }
}

bool GroundTiles::Shows(const Slot& slot, const Tile& other, bool atRest) const {
    const Tile& tile = slot.tile;
    const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(kStillPixels))); };
    const auto liesAlike = [&](std::uint32_t then, std::uint32_t now) {
        return std::ranges::equal(kept[then].corners, placed[now].corners, near);
    };
    return tile.index == other.index && tile.background == other.background && tile.generation == other.generation &&
           tile.looks == other.looks &&
           (!atRest || glm::all(glm::lessThan(glm::abs(tile.phase - other.phase), Vec2(kSamePhase)))) &&
           std::ranges::equal(slot.triangles, TrianglesOn(other), liesAlike);
}

int GroundTiles::SlotCoordinate(int index, int axis) const {
    return (index % ringSlots[axis] + ringSlots[axis]) % ringSlots[axis];
}

glm::ivec2 GroundTiles::SlotCorner(glm::ivec2 index) const {
    return glm::ivec2(SlotCoordinate(index.x, 0), SlotCoordinate(index.y, 1)) * kTileSide;
}

size_t GroundTiles::SlotOf(glm::ivec2 index) const {
    return static_cast<size_t>(SlotCoordinate(index.y, 1) * ringSlots.x + SlotCoordinate(index.x, 0));
}

void GroundTiles::MakeRing(glm::ivec2 slotCount) {
    ringSlots = slotCount;
    ring = CreateTexture(*renderer, ringSlots.x * kTileSide + kMargin, ringSlots.y * kTileSide + kMargin,
                         SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureBlendMode(ring.get(), SDL_BLENDMODE_NONE);
    slots.assign(static_cast<size_t>(ringSlots.x * ringSlots.y), std::nullopt);
    kept.clear();
    unused.clear();
}

/// Each pixel lands as many whole pixels away as it would on the screen, at `phase`. The tiles lie side by side on
/// the ring, and so does what they show.
size_t GroundTiles::PaintTiles(glm::ivec2 firstTile, glm::ivec2 count, SDL_Color background, Vec2 phase) {
    size_t triangles = 0;
    const glm::ivec2 corner = SlotCorner(firstTile);
    // The filter reads into the next tile along each axis, which lies on the other side where the ring ends. So the
    // ring is a little larger, and a rectangle at its end shows that much of the next tile as well.
    const glm::ivec2 end = corner + count * kTileSide;
    const glm::ivec2 pixels = end - corner + glm::ivec2(glm::equal(end, ringSlots * kTileSide)) * kMargin;
    const SDL_Rect area{corner.x, corner.y, pixels.x, pixels.y};
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &area);

    // The world's pixel at the tile's corner lands that fraction of a pixel from the slot's.
    const Vec2 shift = Vec2(corner) + phase - anchor - Vec2(firstTile * kTileSide);
    // On the slots, with what the filter reads around them.
    const Vec2 low = Vec2(corner - kMargin) - shift, high = Vec2(end + kMargin) - shift;
    std::vector<SDL_Vertex> run;
    for (size_t b = 0; b < source->batches.size(); ++b) {
        const size_t base = source->batches[b].firstVertex;
        for (size_t i = source->batches[b].firstIndex; i + 2 < source->IndexEnd(b); i += 3) {
            const std::array<const SDL_Vertex*, 3> triangle{&source->vertices[base + source->indices[i]],
                                                            &source->vertices[base + source->indices[i + 1]],
                                                            &source->vertices[base + source->indices[i + 2]]};
            Vec2 from = PositionOf(*triangle[0]), to = from;
            for (const SDL_Vertex* vertex : triangle) {
                from = glm::min(from, PositionOf(*vertex));
                to = glm::max(to, PositionOf(*vertex));
            }
            if (glm::any(glm::lessThan(to, low)) || glm::any(glm::greaterThan(from, high))) continue;
            for (const SDL_Vertex* vertex : triangle) {
                run.push_back(*vertex);
                run.back().position = {vertex->position.x + shift.x, vertex->position.y + shift.y};
            }
        }
        if (run.empty()) continue;
        triangles += run.size() / 3;
        source->batches[b].SetBlending();
        SDL_RenderGeometry(renderer, source->batches[b].texture, run.data(), static_cast<int>(run.size()), nullptr, 0);
        run.clear();
    }
    return triangles;
}

void GroundTiles::MakeCopy() {
    copy.Clear();
    copy.batches.push_back({ring.get(), false, 0, 0, true});
    const Vec2 ringPixels = Vec2(ringSlots * kTileSide + kMargin);
    // Tiles painted at one fraction of a pixel lie side by side on the ring as they do on the ground.
    std::vector<Vec2> phases;
    std::vector<int> kinds;
    for (const Tile& tile : wanted) {
        const Vec2 phase = slots[SlotOf(tile.index)]->tile.phase;
        auto found = std::ranges::find_if(
            phases, [&](Vec2 other) { return glm::all(glm::lessThan(glm::abs(other - phase), Vec2(kSamePhase))); });
        if (found == phases.end()) found = phases.insert(found, phase);
        kinds.push_back(static_cast<int>(found - phases.begin()));
    }
    ForRectangles(kinds, [&](glm::ivec2 low, glm::ivec2 count) {
        const glm::ivec2 index = first + low;
        // Where the world's pixels lie in the slot: as far from its corner as the anchor was in its pixel.
        const Vec2 texel = Vec2(SlotCorner(index)) + phases[static_cast<size_t>(kinds[low.y * across.x + low.x])];
        const Vec2 position = anchor + Vec2(index * kTileSide), size = Vec2(count * kTileSide);
        const int base = static_cast<int>(copy.vertices.size());
        for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 at = position + side * size, uv = (texel + side * size) / ringPixels;
            copy.vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
        }
        copy.indices.insert(copy.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    });
}

}  // namespace engine
