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
constexpr float kFewestPixelsWorthAThread = 256 * 256;

/// The next half octave that is large enough.
float Bucket(float zoom) {
    constexpr float kSlack = 0.3f;
    return std::exp2(std::ceil(2 * std::log2(zoom) - kSlack) / 2);
}

Bitmap MakeBitmap(const SpriteData& sprite, float scale) {
    Bitmap bitmap = sprite.Rasterise(scale).Trimmed();
    bitmap.BleedColors();
    return bitmap;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& renderer, int pageSide, float largestZoom)
    : renderer(&renderer), pageSide(pageSide), largestZoom(largestZoom), atlas(renderer, pageSide) {}

Region PictureCache::Find(const DrawList::SpriteSource& source) {
    const SpriteData& sprite = *source.sprite.Data();
    const Scales scales = ScalesOf(source);
    Raster* raster = FindRaster(sprite, scales.shown);
    if (!raster) raster = &sprites[&sprite].emplace_back(Rasterise(sprite, scales.toRasterise));
    raster->lastFrame = frame;
    return raster->region;
}

void PictureCache::Expect(const DrawList::SpriteSource& source) {
    const SpriteData& sprite = *source.sprite.Data();
    const Scales scales = ScalesOf(source);
    const Vec2 pixels = sprite.size * scales.toRasterise;
    if (pixels.x * pixels.y < kFewestPixelsWorthAThread) return;
    if (Raster* raster = FindRaster(sprite, scales.shown)) {
        raster->lastFrame = frame;
    } else if (const auto [entry, isNew] = expected.try_emplace({&sprite, scales.toRasterise}); isNew) {
        entry->second = std::async(std::launch::async, MakeBitmap, std::cref(sprite), scales.toRasterise);
    }
}

PictureCache::Scales PictureCache::ScalesOf(const DrawList::SpriteSource& source) const {
    const SpriteData& sprite = *source.sprite.Data();
    if (!sprite.svg) return {1, 1};
    const float largestScale =
        kLongestSideInPages * static_cast<float>(pageSide) / std::max(sprite.size.x, sprite.size.y);
    const float zoom = source.zoom > kSmallestZoom ? std::min(source.zoom, largestZoom) : kSmallestZoom;
    return {std::min(source.naturalScale * zoom, largestScale),
            std::min(source.naturalScale * Bucket(zoom), largestScale)};
}

PictureCache::Raster* PictureCache::FindRaster(const SpriteData& sprite, float scale) {
    Raster* best = nullptr;
    for (Raster& raster : sprites[&sprite]) {
        if (scale > raster.scale * kMostStretch || raster.scale > scale * kMostShrink) continue;
        if (!best || std::abs(raster.scale - scale) < std::abs(best->scale - scale)) best = &raster;
    }
    return best;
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
        const auto begun = expected.extract({&sprite, scale});
        const Bitmap bitmap = begun ? begun.mapped().get() : MakeBitmap(sprite, scale);
        if (bitmap.IsEmpty()) return raster;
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
    expected.clear();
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
