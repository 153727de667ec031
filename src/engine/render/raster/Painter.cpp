#include "engine/render/raster/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"

namespace engine {
namespace {

constexpr float kLargestWorldZoom = 2, kLargestInterfaceZoom = 4;
/// The ground's soft shapes, and icons and glyphs, need less room than a land's scenery, and a page takes its memory
/// whether it is full or not.
constexpr float kGroundPageShare = 0.75f, kInterfacePageShare = 0.5f;
/// A page that grows is copied this many rows at a time. Each costs a wait for the renderer.
constexpr int kBandRows = 128;
/// What has gone out of view for longer is made again when it comes back: ten seconds' walk leaves it well behind.
constexpr int kFramesToKeepUnused = 600;

/// A page holds as many pictures in any window: it is 2048 pixels wide in one that is 720 high.
int PageSide(SDL_Renderer& renderer, float pixelsPerUnit) {
    constexpr int kUnitsAcross = 1365, kStep = 256, kSmallest = 1024, kLargest = 4096;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int wanted = static_cast<int>(std::ceil(pixelsPerUnit * kUnitsAcross / kStep)) * kStep;
    return std::min(std::clamp(wanted, kSmallest, kLargest),
                    info.max_texture_width ? info.max_texture_width : kLargest);
}

/// What lies under a plain, opaque rectangle over the whole target, such as a curtain, need not be painted.
std::span<const DrawList::Shape> UncoveredShapes(const DrawList& list, glm::ivec2 target) {
    const Vec2 far = (Vec2(target) - 0.5f) / list.PixelsPerUnit(), near = Vec2(0.5f) / list.PixelsPerUnit();
    const auto coversAll = [&](const DrawList::Shape& shape) {
        if (!std::holds_alternative<std::monostate>(shape.source) || shape.clip || shape.vertexCount != 4) return false;
        const std::span<const DrawVertex> corners = list.VerticesOf(shape);
        const Vec2 low = corners[0].position, high = corners[2].position;
        return low.x <= near.x && low.y <= near.y && high.x >= far.x && high.y >= far.y &&
               corners[1].position == Vec2(high.x, low.y) &&
               std::ranges::all_of(corners, [](const DrawVertex& corner) { return corner.color.a >= 1; });
    };
    const std::vector<DrawList::Shape>& shapes = list.Shapes();
    const auto cover = std::find_if(shapes.rbegin(), shapes.rend(), coversAll);
    return {cover == shapes.rend() ? shapes.begin() : cover.base() - 1, shapes.end()};
}

/// Where the list's overlay lies among those shapes of it, if it does.
std::optional<std::pair<size_t, size_t>> OverlayIn(const DrawList& list, std::span<const DrawList::Shape> shapes) {
    const std::optional<std::pair<size_t, size_t>> overlay = list.Overlay();
    if (!overlay || shapes.empty()) return {};
    const auto start = static_cast<size_t>(shapes.data() - list.Shapes().data());
    const auto within = [&](size_t shape) { return std::clamp(shape, start, start + shapes.size()) - start; };
    const size_t from = within(overlay->first), to = within(overlay->second);
    if (from >= to) return {};
    return std::pair(from, to);
}

/// Of the ground, the shapes that are drawn over a picture of the rest instead: the lively ones, and what after them
/// touches one of those drawn over, such as a shadow on a pond. Nothing of the rest after them touches them, so drawn
/// after the rest, in their own order, they paint the same pixels. None are, if that would leave no ground.
std::vector<bool> OverTheRest(const DrawList& list, std::span<const DrawList::Shape> ground) {
    std::vector<bool> over(ground.size());
    if (std::ranges::none_of(ground, &DrawList::Shape::isLively)) return over;
    // With a pixel to spare, for what the rasteriser and the filter take at an edge.
    const Vec2 spare(1 / list.PixelsPerUnit());
    std::vector<Rect> bounds;
    bounds.reserve(ground.size());
    for (const DrawList::Shape& shape : ground) {
        const std::span<const DrawVertex> corners = list.VerticesOf(shape);
        Rect box{corners[0].position, corners[0].position};
        for (const DrawVertex& corner : corners)
            box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
        bounds.push_back({box.min - spare, box.max + spare});
    }
    for (size_t j = 0; j < ground.size(); ++j) {
        over[j] = ground[j].isLively;
        for (size_t i = 0; i < j && !over[j]; ++i) over[j] = over[i] && bounds[i].Overlaps(bounds[j]);
    }
    if (std::ranges::all_of(over, std::identity())) over.assign(over.size(), false);
    return over;
}

/// Clear pixels cost as much to paint as any other, which tells where there is no graphics card.
void CutClearCorners(Polygon& polygon, const Region& region, float pixelsPerUnit) {
    constexpr float kFewestPixelsWorthACut = 400;
    const std::span<const DrawVertex> corners = polygon.Vertices();
    if (corners.size() < 3) return;
    const glm::mat2 sides(corners[1].position - corners[0].position, corners[2].position - corners[1].position);
    const float pixels = std::abs(glm::determinant(sides)) * pixelsPerUnit * pixelsPerUnit;
    const Vec2 size = region.covers.Size();
    for (size_t i = 0; i < region.clearCorners.size(); ++i) {
        const float reach = region.clearCorners[i];
        if (reach <= 0 || pixels * reach * reach / 2 < kFewestPixelsWorthACut) continue;
        const Vec2 corner(i % 2, i / 2), inward = 1.f - 2.f * corner;
        const Vec2 onSide = region.covers.min + size * (corner + Vec2(inward.x * reach, 0));
        polygon.KeepSide(&DrawVertex::source, onSide, inward / size);
    }
}

}  // namespace

void ChooseSampling(SDL_Renderer& renderer, const Batches& frame, bool mayBeExact) {
    constexpr float kSlack = 1e-3f;
    std::vector<std::pair<SDL_Texture*, bool>> textures;
    for (size_t b = 0; b < frame.batches.size(); ++b) {
        SDL_Texture* texture = frame.batches[b].texture;
        if (!texture) continue;
        auto entry = std::ranges::find(textures, texture, &std::pair<SDL_Texture*, bool>::first);
        if (entry == textures.end()) entry = textures.insert(entry, {texture, mayBeExact});
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const Vec2 size(width, height);
        const size_t base = frame.batches[b].firstVertex;
        for (size_t i = frame.batches[b].firstIndex; entry->second && i + 2 < frame.IndexEnd(b); i += 3) {
            const auto offsetOf = [&](size_t corner) {
                const SDL_Vertex& vertex = frame.vertices[base + frame.indices[corner]];
                return PositionOf(vertex) - Vec2(vertex.tex_coord.x, vertex.tex_coord.y) * size;
            };
            const Vec2 offset = offsetOf(i);
            entry->second = glm::all(glm::lessThan(glm::abs(offset - glm::round(offset)), Vec2(kSlack))) &&
                            glm::all(glm::lessThan(glm::abs(offsetOf(i + 1) - offset), Vec2(kSlack))) &&
                            glm::all(glm::lessThan(glm::abs(offsetOf(i + 2) - offset), Vec2(kSlack)));
        }
    }
    bool changed = false;
    for (const auto& [texture, isExact] : textures) {
        const SDL_ScaleMode wanted = isExact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode mode{};
        SDL_GetTextureScaleMode(texture, &mode);
        if (mode == wanted) continue;
        // The renderer sets a texture's sampling at once, under what it has queued, and binds it behind its own back.
        if (!std::exchange(changed, true)) SDL_RenderFlush(&renderer);
        SDL_SetTextureScaleMode(texture, wanted);
    }
    if (!changed) return;
    // A clear point is drawn without a texture, so that the renderer binds the next one again.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(&renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderDrawPoint(&renderer, 0, 0);
    SDL_SetRenderDrawColor(&renderer, r, g, b, a);
}

Painter::Painter(SDL_Renderer& renderer, float pixelsPerUnit, bool usesStandIns)
    : renderer(&renderer),
      pixelsPerUnit(pixelsPerUnit),
      // The widest of the pages is the world's.
      atlasBand(renderer, PageSide(renderer, pixelsPerUnit), kBandRows),
      caches{{{renderer,
               rasteriser,
               atlasBand,
               // The ground keeps what it made: its tiles know a picture by its page and place, and pages laid
               // afresh would have every tile in view painted again in one frame.
               {PageSide(renderer, pixelsPerUnit * kGroundPageShare), kLargestWorldZoom, true, usesStandIns,
                usesStandIns}},
              {renderer,
               rasteriser,
               atlasBand,
               {PageSide(renderer, pixelsPerUnit), kLargestWorldZoom, true, usesStandIns, usesStandIns,
                kFramesToKeepUnused}},
              {renderer,
               rasteriser,
               atlasBand,
               {PageSide(renderer, pixelsPerUnit * kInterfacePageShare), kLargestInterfaceZoom, false, usesStandIns,
                false, kFramesToKeepUnused}}}},
      groundTiles(renderer),
      overlayPicture(renderer),
      framePicture(renderer) {
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void Painter::Prepare(const DrawList& list, glm::ivec2 targetPixels, bool whole) {
    target = targetPixels;
    for (PictureCache& cache : caches) cache.BeginFrame(whole);
    std::erase_if(cameraTextures, [](const CameraTexture& entry) { return !entry.camera; });
    // The ground comes first, but only the main camera's picture says where it is fixed to the world.
    const std::span<const DrawList::Shape> shapes = UncoveredShapes(list, target);
    RasteriseWaitedFor(shapes);
    const auto groundEnd =
        list.GroundAnchor() ? std::ranges::find_if(
                                  shapes, [](const DrawList::Shape& shape) { return shape.atlas != AtlasKind::Ground; })
                            : shapes.begin();
    const auto groundCount = static_cast<size_t>(groundEnd - shapes.begin());
    const std::span<const DrawList::Shape> groundShapes = shapes.first(groundCount);
    // What changes by itself every frame, such as water that pulses, would have its tiles painted again each time.
    const std::vector<bool> over = OverTheRest(list, groundShapes);
    std::vector<DrawList::Shape> kept, lively;
    for (size_t i = 0; i < over.size(); ++i) (over[i] ? lively : kept).push_back(groundShapes[i]);
    ground.Clear();
    Build(ground, list, lively.empty() ? groundShapes : kept, target);
    hasGround = !ground.batches.empty();
    const std::span<const DrawList::Shape> rest = shapes.subspan(groundCount);
    frame.Clear();
    Build(frame, list, lively, target);
    // A frame painted where it changed, as one without ground is, would not see its picture change.
    if (const auto overlay = OverlayIn(list, rest); overlay && hasGround) {
        Build(frame, list, rest.first(overlay->first), target);
        Batches overlayTriangles;
        Build(overlayTriangles, list, rest.subspan(overlay->first, overlay->second - overlay->first), target);
        overlayPicture.Prepare(std::move(overlayTriangles), target, frame);
        Build(frame, list, rest.subspan(overlay->second), target);
        hasOverlay = true;
    } else {
        Build(frame, list, rest, target);
        if (std::exchange(hasOverlay, false)) overlayPicture.Hide();
    }
    FollowMoves(ground);
    FollowMoves(frame);
    for (const PictureCache& cache : caches) framePicture.Follow(cache.DroppedOfFrame(), cache.MovesOfFrame());
    if (hasGround) {
        const Vec2 anchor = *list.GroundAnchor() * list.PixelsPerUnit();
        groundTiles.Prepare(ground, {anchor.x, static_cast<float>(target.y) - anchor.y}, target,
                            CacheOf(AtlasKind::Ground).TexturesFreed());
    } else {
        groundTiles.Skip();
    }
    for (const DrawList::SpriteSource& source : list.Expected()) CacheOf(AtlasKind::Interface).Expect(source);
    for (PictureCache& cache : caches) cache.EndPreparing();
}

void Painter::EndScene() {
    frame = {};
    ground = {};
    groundTiles.Skip();
    overlayPicture.Forget();
    hasGround = hasOverlay = false;
    for (PictureCache& cache : caches) cache.EndScene();
}

bool Painter::LeftOut() const {
    return std::ranges::any_of(caches, &PictureCache::LeftOut);
}

bool Painter::IsWaiting() const {
    return std::ranges::any_of(caches, &PictureCache::IsWaiting);
}

void Painter::RasteriseWaitedFor(std::span<const DrawList::Shape> shapes) {
    std::vector<std::pair<float, Rasteriser::Job>> jobs;
    for (const DrawList::Shape& shape : shapes) {
        if (const auto* sprite = std::get_if<DrawList::SpriteSource>(&shape.source)) {
            CacheOf(shape.atlas).AddWaitedFor(*sprite, jobs);
        }
    }
    Rasteriser::MakeTogether(std::move(jobs));
}

void Painter::Build(Geometry& geometry, const DrawList& list, std::span<const DrawList::Shape> shapes,
                    glm::ivec2 target) {
    auto& [vertices, indices, batches] = geometry;
    for (const DrawList::Shape& shape : shapes) {
        const bool plain = std::holds_alternative<std::monostate>(shape.source);
        const Region region = RegionOf(shape);
        if (!plain && !region.texture) continue;

        Polygon polygon(list.VerticesOf(shape));
        if (!plain) {
            polygon.KeepInside(&DrawVertex::source, region.covers);
            CutClearCorners(polygon, region, list.PixelsPerUnit());
        }
        if (shape.clip) polygon.KeepInside(&DrawVertex::position, *shape.clip);
        const int corners = static_cast<int>(polygon.Vertices().size());
        if (corners < 3) continue;

        if (batches.empty() || !(plain ? batches.back().takesPlainShapes : batches.back().texture == region.texture)) {
            batches.push_back({region.texture, plain || region.paged, vertices.size(), indices.size(), region.opaque});
        }
        const auto isOpaque = [](const DrawVertex& corner) { return corner.color.a >= 1; };
        if (!std::ranges::all_of(polygon.Vertices(), isOpaque)) batches.back().isOpaque = false;
        const int first = static_cast<int>(vertices.size() - batches.back().firstVertex);
        for (int i = 2; i < corners; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
        for (const DrawVertex& vertex : polygon.Vertices()) {
            const Vec2 pixel = vertex.position * list.PixelsPerUnit();
            const Vec2 share = plain ? Vec2(0) : (vertex.source - region.covers.min) / region.covers.Size();
            const Vec2 uv = plain ? Atlas::kWhiteTexel : glm::clamp(region.uv.min + share * region.uv.Size(), 0.f, 1.f);
            vertices.push_back({{pixel.x, target.y - pixel.y}, ToBytes(vertex.color), {uv.x, uv.y}});
        }
    }
}

void Painter::FollowMoves(Geometry& geometry) const {
    auto& [vertices, indices, batches] = geometry;
    bool moved = false;
    for (const PictureCache& cache : caches) {
        for (const Atlas::Move& move : cache.MovesOfFrame()) {
            for (size_t i = 0; i < batches.size(); ++i) {
                if (batches[i].texture != move.from) continue;
                batches[i].texture = move.to;
                for (size_t v = batches[i].firstVertex; v < geometry.VertexEnd(i); ++v) {
                    vertices[v].tex_coord.y *= move.heightShare;
                }
                moved = true;
            }
        }
    }
    if (!moved) return;
    for (size_t i = 1; i < batches.size();) {
        Batches::Batch &kept = batches[i - 1], &next = batches[i];
        if (next.texture != kept.texture) {
            ++i;
            continue;
        }
        const int shift = static_cast<int>(next.firstVertex - kept.firstVertex);
        for (size_t index = next.firstIndex; index < geometry.IndexEnd(i); ++index) indices[index] += shift;
        kept.takesPlainShapes = kept.takesPlainShapes && next.takesPlainShapes;
        kept.isOpaque = kept.isOpaque && next.isOpaque;
        batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Region Painter::RegionOf(const DrawList::Shape& shape) {
    PictureCache& cache = CacheOf(shape.atlas);
    if (const auto* sprite = std::get_if<DrawList::SpriteSource>(&shape.source)) return cache.Find(*sprite);
    if (const auto* glyph = std::get_if<Glyph>(&shape.source)) return cache.Find(*glyph);
    if (const auto* camera = std::get_if<Ref<Camera>>(&shape.source)) return RegionOf(*camera);
    return {};
}

Region Painter::RegionOf(Ref<Camera> camera) {
    const CameraPicture* picture = camera ? camera->LastPicture() : nullptr;
    if (!picture) return {};
    auto entry = std::ranges::find(cameraTextures, camera, &CameraTexture::camera);
    if (entry == cameraTextures.end()) entry = cameraTextures.insert(entry, {camera});

    const bool isNew = std::exchange(entry->pictureNumber, picture->number) != picture->number;
    if (isNew || (entry->hasStandIns && !IsWaiting())) {
        const glm::ivec2 pixels = glm::max(glm::round(picture->size * picture->list.PixelsPerUnit()), Vec2(1));
        cameraFrame.Clear();
        Build(cameraFrame, picture->list, UncoveredShapes(picture->list, pixels), pixels);
        FollowMoves(cameraFrame);
        entry->hasStandIns = IsWaiting();
        if (std::exchange(entry->pixels, pixels) != pixels) {
            entry->texture = CreateTexture(*renderer, pixels.x, pixels.y, SDL_TEXTUREACCESS_TARGET);
        }
        SDL_SetRenderTarget(renderer, entry->texture.get());
        ChooseSampling(*renderer, cameraFrame);
        Paint(cameraFrame, camera->clearColor, false);
        SDL_SetRenderTarget(renderer, nullptr);
        ++cameraPicturesPainted;
    }
    return {entry->texture.get(), {Vec2(0), Vec2(1)}, {{0, 1}, {1, 0}}};
}

void Painter::Paint(Color background, bool exact) {
    if (!hasGround) {
        ChooseSampling(*renderer, frame);
        return framePicture.Paint(frame, background, target, TextureGeneration());
    }
    framePicture.Forget();
    // The tiles are painted first, since that changes the target, and at fractions of a pixel.
    ChooseSampling(*renderer, ground, false);
    groundTiles.Paint(background, exact);
    if (!hasOverlay) {
        ChooseSampling(*renderer, frame);
        return Paint(frame, background, true);
    }
    overlayPicture.Paint(groundTiles.Copy(), groundTiles.PaintedAreas());
    ChooseSampling(*renderer, frame);
    overlayPicture.Draw(groundTiles.Copy(), frame);
}

int Painter::TextureGeneration() const {
    int generation = cameraPicturesPainted;
    // The frame's picture follows what it is told.
    for (const PictureCache& cache : caches) generation += cache.TexturesFreed() - cache.TexturesFreedAndTold();
    return generation;
}

void Painter::Paint(const Geometry& geometry, Color background, bool withGround) {
    if (withGround) {
        // The ground's tiles cover the whole target.
        ChooseSampling(*renderer, groundTiles.Copy());
        groundTiles.Copy().Draw(*renderer);
    } else {
        const SDL_Color clear = ToBytes(background);
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
    }
    geometry.Draw(*renderer);
}

}  // namespace engine
