#include "engine/render/raster/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"

namespace engine {
namespace {

constexpr float kLargestWorldZoom = 2, kLargestInterfaceZoom = 4;
/// Icons and glyphs need less room than a land's scenery, and a page takes its memory whether it is full or not.
constexpr float kInterfacePageShare = 0.75f;

/// A page holds as many pictures in any window: it is 2048 pixels wide in one that is 720 high.
int PageSide(SDL_Renderer& renderer, float pixelsPerUnit) {
    constexpr int kUnitsAcross = 1365, kStep = 256, kSmallest = 1024, kLargest = 4096;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int wanted = static_cast<int>(std::ceil(pixelsPerUnit * kUnitsAcross / kStep)) * kStep;
    return std::min(std::clamp(wanted, kSmallest, kLargest),
                    info.max_texture_width ? info.max_texture_width : kLargest);
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float value) {
        return static_cast<Uint8>((value > 0 ? std::min(value, 1.f) : 0) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, float pixelsPerUnit)
    : renderer(&renderer),
      pixelsPerUnit(pixelsPerUnit),
      world(renderer, PageSide(renderer, pixelsPerUnit), kLargestWorldZoom),
      interface(renderer, PageSide(renderer, pixelsPerUnit * kInterfacePageShare), kLargestInterfaceZoom) {
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void Painter::Prepare(const DrawList& list, int targetHeight) {
    world.BeginFrame();
    interface.BeginFrame();
    std::erase_if(cameraTextures, [](const CameraTexture& entry) { return !entry.camera; });
    Build(frame, list, targetHeight);
    for (const DrawList::SpriteSource& source : list.Expected()) interface.Expect(source);
}

void Painter::EndScene() {
    frame = {};
    world.EndScene();
    interface.EndScene();
}

void Painter::Build(Geometry& geometry, const DrawList& list, int targetHeight) {
    auto& [vertices, indices, batches] = geometry;
    vertices.clear();
    indices.clear();
    batches.clear();
    for (const DrawList::Shape& shape : list.Shapes()) {
        const bool plain = std::holds_alternative<std::monostate>(shape.source);
        const Region region = RegionOf(shape);
        if (!plain && !region.texture) continue;

        Polygon polygon(list.VerticesOf(shape));
        if (!plain) polygon.KeepInside(&DrawVertex::source, region.covers);
        if (shape.clip) polygon.KeepInside(&DrawVertex::position, *shape.clip);
        const int corners = static_cast<int>(polygon.Vertices().size());
        if (corners < 3) continue;

        if (batches.empty() || !(plain ? batches.back().takesPlainShapes : batches.back().texture == region.texture)) {
            batches.push_back({region.texture, plain || region.paged, vertices.size(), indices.size()});
        }
        const int first = static_cast<int>(vertices.size() - batches.back().firstVertex);
        for (int i = 2; i < corners; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
        for (const DrawVertex& vertex : polygon.Vertices()) {
            const Vec2 pixel = vertex.position * list.PixelsPerUnit();
            const Vec2 share = plain ? Vec2(0) : (vertex.source - region.covers.min) / region.covers.Size();
            const Vec2 uv = plain ? Atlas::kWhiteTexel : glm::clamp(region.uv.min + share * region.uv.Size(), 0.f, 1.f);
            vertices.push_back({{pixel.x, targetHeight - pixel.y}, ToBytes(vertex.color), {uv.x, uv.y}});
        }
    }
}

Region Painter::RegionOf(const DrawList::Shape& shape) {
    PictureCache& cache = shape.atlas == AtlasKind::World ? world : interface;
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

    if (std::exchange(entry->pictureNumber, picture->number) != picture->number) {
        const glm::ivec2 pixels = glm::max(glm::round(picture->size * picture->list.PixelsPerUnit()), Vec2(1));
        Geometry geometry;
        Build(geometry, picture->list, pixels.y);
        entry->texture = CreateTexture(*renderer, pixels.x, pixels.y, SDL_TEXTUREACCESS_TARGET);
        SDL_SetRenderTarget(renderer, entry->texture.get());
        Paint(geometry, camera->clearColor);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    return {entry->texture.get(), {Vec2(0), Vec2(1)}, {{0, 1}, {1, 0}}};
}

void Painter::Paint(const Geometry& geometry, Color background) {
    const SDL_Color clear = ToBytes(background);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    const auto& [vertices, indices, batches] = geometry;
    const Batch end{.firstVertex = vertices.size(), .firstIndex = indices.size()};
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch &batch = batches[i], &next = i + 1 < batches.size() ? batches[i + 1] : end;
        SDL_RenderGeometry(renderer, batch.texture, &vertices[batch.firstVertex],
                           static_cast<int>(next.firstVertex - batch.firstVertex), &indices[batch.firstIndex],
                           static_cast<int>(next.firstIndex - batch.firstIndex));
    }
}

}  // namespace engine
