#include "engine/render/raster/PictureCache.h"

#include "engine/Errors.h"
#include "engine/render/raster/SpriteData.h"

namespace engine {
namespace {

/// A raster serves while it is stretched or shrunk by no more than this, so tweens and varied sizes share a few.
constexpr float kMostStretch = 1.2f, kMostShrink = 1.9f;
constexpr float kSmallestZoom = 0.125f;
constexpr float kLongestSideInPages = 1.25f;
constexpr float kMostPages = 2;
/// Keeps a view that really needs more pages from being rasterised again and again.
constexpr int kFewestFramesBetweenClears = 600;
constexpr float kMostPagesIntoNextScene = 0.5f;

/// The next half octave that is large enough.
float Bucket(float zoom) {
    constexpr float kSlack = 0.3f;
    return std::exp2(std::ceil(2 * std::log2(zoom) - kSlack) / 2);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& renderer, int pageSide, float largestZoom)
    : renderer(&renderer), pageSide(pageSide), largestZoom(largestZoom), atlas(renderer, pageSide) {}

Region PictureCache::Find(const DrawList::SpriteSource& source) {
    const SpriteData& sprite = *source.sprite.Data();
    const float largestScale =
        kLongestSideInPages * static_cast<float>(pageSide) / std::max(sprite.size.x, sprite.size.y);
    const auto scaleAt = [&](float zoom) {
        return sprite.svg ? std::min(source.naturalScale * zoom, largestScale) : 1;
    };
    const float zoom = source.zoom > kSmallestZoom ? std::min(source.zoom, largestZoom) : kSmallestZoom;
    const float wanted = scaleAt(zoom);

    std::vector<Raster>& rasters = sprites[&sprite];
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        if (wanted > raster.scale * kMostStretch || raster.scale > wanted * kMostShrink) continue;
        if (!best || std::abs(raster.scale - wanted) < std::abs(best->scale - wanted)) best = &raster;
    }
    if (!best) best = &rasters.emplace_back(Rasterise(sprite, scaleAt(Bucket(zoom))));
    best->lastFrame = frame;
    return best->region;
}

Region PictureCache::Find(const Glyph& glyph) {
    const auto [entry, isNew] = glyphs.try_emplace(glyph);
    if (!isNew) return entry->second;
    Bitmap bitmap = Fonts::Rasterise(glyph).Trimmed();
    bitmap.BleedColors();
    if (!bitmap.IsEmpty()) entry->second = atlas.Add(bitmap);
    return entry->second;
}

PictureCache::Raster PictureCache::Rasterise(const SpriteData& sprite, float scale) {
    Raster raster{.scale = scale};
    try {
        Bitmap bitmap = sprite.Rasterise(scale).Trimmed();
        if (bitmap.IsEmpty()) return raster;
        bitmap.BleedColors();
        if (atlas.Takes(bitmap)) return {scale, atlas.Add(bitmap)};

        raster.own = CreateTexture(*renderer, bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(raster.own.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Bitmap::Pixel));
        raster.region = {raster.own.get(), bitmap.covers, {{0, 1}, {1, 0}}};
        raster.ownBytes = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
        largeBytes += raster.ownBytes;
    } catch (const std::runtime_error& error) {
        Errors::Report(sprite.path, error.what());
    }
    return raster;
}

void PictureCache::BeginFrame() {
    if (atlas.Fullness() > kMostPages && frame - clearedInFrame > kFewestFramesBetweenClears) Clear();
    const size_t pageBytes = sizeof(Bitmap::Pixel) * pageSide * pageSide;
    if (largeBytes > pageBytes) DropLargeUnusedSince(frame);
    ++frame;
}

void PictureCache::EndScene() {
    DropLargeUnusedSince(frame + 1);
    if (atlas.Fullness() > kMostPagesIntoNextScene) Clear();
}

void PictureCache::DropLargeUnusedSince(int firstKeptFrame) {
    largeBytes = 0;
    for (auto& [sprite, rasters] : sprites) {
        std::erase_if(rasters, [&](const Raster& raster) { return raster.own && raster.lastFrame < firstKeptFrame; });
        for (const Raster& raster : rasters) largeBytes += raster.ownBytes;
    }
}

void PictureCache::Clear() {
    sprites.clear();
    glyphs.clear();
    atlas = Atlas(*renderer, pageSide);
    largeBytes = 0;
    clearedInFrame = frame;
}

}  // namespace engine
