#include "engine/render/raster/PictureCache.h"

#include "engine/Errors.h"
#include "engine/render/raster/SpriteData.h"

namespace engine {
namespace {

/// A raster serves while it is stretched or shrunk by no more than this, so tweens and varied sizes share a few.
constexpr float kMostStretch = 1.2f, kMostShrink = 1.9f;
constexpr float kMostStretchOfStandIn = 2.5f;
constexpr float kSmallestZoom = 0.125f;
constexpr float kLongestSideInPages = 1.25f;
constexpr float kMostPages = 2;
constexpr size_t kMostPagesOfLarge = 2;
constexpr int kFramesToKeepUnusedLarge = 600;
/// Keeps a view that really needs more pages from being rasterised again and again.
constexpr int kFewestFramesBetweenClears = 600;
constexpr float kMostPagesIntoNextScene = 0.5f;
constexpr float kMostPixelsUploadedInFrame = 300'000;

/// The next half octave that is large enough.
float Bucket(float zoom) {
    constexpr float kSlack = 0.3f;
    return std::exp2(std::ceil(2 * std::log2(zoom) - kSlack) / 2);
}

bool IsFinished(const Rasteriser::Job& job) {
    return job.valid() && job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Of a finished job. A broken picture is reported once it is uploaded.
int HeightOf(const Rasteriser::Job& job) try { return job.get().height; } catch (const std::runtime_error&) {
    return 0;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& renderer, Rasteriser& rasteriser, Band& band, Options options)
    : renderer(&renderer),
      rasteriser(&rasteriser),
      band(&band),
      options(options),
      atlas(renderer, options.pageSide, band) {}

Region PictureCache::Find(const DrawList::SpriteSource& source) {
    Raster& raster = RasterFor(source);
    if (raster.job.valid()) {
        const SpriteData& sprite = *source.sprite.Data();
        // One made ahead from here on as if it had been ordered now.
        if (std::ranges::count(waiting, &sprite) == 0) waiting.push_back(&sprite);
        if (const Raster* standIn = StandInFor(sprite, raster)) return standIn->region;
        if (LeavesOut(raster)) {
            if (!std::exchange(raster.isHurried, true)) rasteriser->Hurry(sprite, raster.scale);
            leftOut = true;
            return {};
        }
        Upload(sprite, raster);
    }
    return raster.region;
}

void PictureCache::AddWaitedFor(const DrawList::SpriteSource& source,
                                std::vector<std::pair<float, Rasteriser::Job>>& jobs) {
    // Most of a land's pictures are not waited for, and their rasters need not be looked up twice.
    if (options.leavesToBackground && !isWhole) return;
    const Raster& raster = RasterFor(source);
    const SpriteData& sprite = *source.sprite.Data();
    if (!raster.job.valid() || IsFinished(raster.job) || StandInFor(sprite, raster) || LeavesOut(raster)) return;
    const Vec2 pixels = sprite.size * raster.scale;
    jobs.emplace_back(pixels.x * pixels.y, raster.job);
}

const PictureCache::Raster* PictureCache::StandInFor(const SpriteData& sprite, const Raster& raster) {
    return options.usesStandIns ? Nearest(sprites[&sprite], raster.scale, CanStandIn) : nullptr;
}

bool PictureCache::LeavesOut(const Raster& raster) const {
    return options.leavesToBackground && !isWhole && !IsFinished(raster.job);
}

Region PictureCache::Find(const Glyph& glyph) {
    const auto [entry, isNew] = glyphs.try_emplace(glyph);
    if (!isNew) return entry->second;
    Bitmap bitmap = Fonts::Rasterise(glyph).Trimmed();
    bitmap.BleedColors();
    if (!bitmap.IsEmpty()) entry->second = AddToAtlas(bitmap);
    return entry->second;
}

void PictureCache::Preload(const DrawList::SpriteSource& source) {
    // The largest of a kind are few, so they may be stretched a little. Less than the most: they may also sway.
    constexpr float kStretch = 1.12f;
    const SpriteData& sprite = *source.sprite.Data();
    const float zoom = std::max(source.zoom, kSmallestZoom);
    if (Nearest(sprites[&sprite], ScaleAt(source, zoom), Serves)) return;
    Order(sprite, ScaleAt(source, zoom > 1 ? std::max(zoom / kStretch, 1.f) : zoom));
}

void PictureCache::Expect(const DrawList::SpriteSource& source, bool whateverSize) {
    constexpr float kFewestPixelsWorthIt = 256 * 256;
    const Vec2 pixels = source.sprite.Size() * ScaleAt(source, source.zoom);
    if (whateverSize) {
        RasterFor(source, false);
    } else if (pixels.x * pixels.y >= kFewestPixelsWorthIt) {
        RasterFor(source);
    }
}

PictureCache::Raster& PictureCache::RasterFor(const DrawList::SpriteSource& source, bool isWaitedFor) {
    const SpriteData& sprite = *source.sprite.Data();
    const float zoom = source.zoom > kSmallestZoom ? source.zoom : kSmallestZoom;
    Raster* raster = Nearest(sprites[&sprite], ScaleAt(source, zoom), Serves);
    if (!raster) raster = &Order(sprite, ScaleAt(source, Bucket(zoom)), isWaitedFor);
    raster->lastFrame = frame;
    return *raster;
}

float PictureCache::ScaleAt(const DrawList::SpriteSource& source, float zoom) const {
    const SpriteData& sprite = *source.sprite.Data();
    if (!sprite.svg) return 1;
    const float longestSide = kLongestSideInPages * static_cast<float>(options.pageSide);
    const float scale = std::min(source.naturalScale * std::min(zoom, options.largestZoom),
                                 longestSide / std::max(sprite.size.x, sprite.size.y));
    if (!options.keepsToAtlas || zoom <= 1) return scale * sprite.resolution;
    return std::min(scale, std::max(source.naturalScale, atlas.LargestScaleOf(sprite.size))) * sprite.resolution;
}

PictureCache::Raster* PictureCache::Nearest(std::vector<Raster>& rasters, float wanted,
                                            bool (*passes)(const Raster&, float wanted)) {
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        if (!passes(raster, wanted)) continue;
        if (!best || std::abs(raster.scale - wanted) < std::abs(best->scale - wanted)) best = &raster;
    }
    return best;
}

bool PictureCache::Serves(const Raster& raster, float wanted) {
    return wanted <= raster.scale * kMostStretch && raster.scale <= wanted * kMostShrink;
}

bool PictureCache::CanStandIn(const Raster& raster, float wanted) {
    return !raster.job.valid() && wanted <= raster.scale * kMostStretchOfStandIn;
}

PictureCache::Raster& PictureCache::Order(const SpriteData& sprite, float scale, bool isWaitedFor) {
    if (isWaitedFor) waiting.push_back(&sprite);
    return sprites[&sprite].emplace_back(
        Raster{.scale = scale, .job = rasteriser->Add(sprite, scale), .lastFrame = frame});
}

void PictureCache::Upload(const SpriteData& sprite, Raster& raster) try {
    const Rasteriser::Job job = std::exchange(raster.job, {});
    const Bitmap& bitmap = job.get();
    if (bitmap.IsEmpty()) return;
    if (atlas.Takes(bitmap)) {
        raster.region = AddToAtlas(bitmap);
    } else {
        raster.own = CreateTexture(*renderer, bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(raster.own.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Bitmap::Pixel));
        raster.region = {raster.own.get(), bitmap.covers, {{0, 1}, {1, 0}}};
        raster.region.opaque = bitmap.IsOpaque();
        raster.ownBytes = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
        largeBytes += raster.ownBytes;
    }
    raster.region.clearCorners = bitmap.ClearCorners();
} catch (const std::runtime_error& error) {
    Errors::Report(sprite.path, error.what());
}

Region PictureCache::AddToAtlas(const Bitmap& bitmap) {
    const Region region = atlas.Add(bitmap);
    for (const Atlas::Move& move : atlas.TakeMoves()) {
        for (auto& [sprite, rasters] : sprites) {
            for (Raster& raster : rasters) move.Follow(raster.region);
        }
        for (auto& [glyph, glyphRegion] : glyphs) move.Follow(glyphRegion);
        movesOfFrame.push_back(move);
    }
    return region;
}

void PictureCache::UploadFinished() {
    // The tallest first, so that the atlas packs them as well as it can.
    std::vector<std::pair<const SpriteData*, Raster*>> finished;
    for (const SpriteData* sprite : waiting) {
        for (Raster& raster : sprites[sprite]) {
            if (IsFinished(raster.job)) finished.emplace_back(sprite, &raster);
        }
    }
    std::ranges::sort(finished, std::greater(), [](const auto& entry) { return HeightOf(entry.second->job); });
    float pixels = 0;
    for (const auto& [sprite, raster] : finished) {
        if (pixels > kMostPixelsUploadedInFrame) break;
        // A sprite waits once for each of its rasters.
        if (!raster->job.valid()) continue;
        Upload(*sprite, *raster);
        const Vec2 size = raster->region.covers.Size() * raster->scale;
        pixels += size.x * size.y;
    }
    std::erase_if(waiting, [&](const SpriteData* sprite) {
        return std::ranges::none_of(sprites[sprite], [](const Raster& raster) { return raster.job.valid(); });
    });
}

void PictureCache::BeginFrame(bool whole) {
    isWhole = whole;
    leftOut = false;
    FreeOutgrown();
    movesOfFrame.clear();
    droppedOfFrame.clear();
    if (atlas.Fullness() > kMostPages && frame - clearedInFrame > kFewestFramesBetweenClears) Clear();
    const size_t pageBytes = sizeof(Bitmap::Pixel) * options.pageSide * options.pageSide;
    if (largeBytes > kMostPagesOfLarge * pageBytes) {
        DropLargeUnusedSince(frame, true);
    } else if (options.leavesToBackground && largeBytes > 0 && frame % kFramesToKeepUnusedLarge == 0) {
        // What the land preloaded but has not shown for a while, and what went out of view, can be made again in the
        // background when it comes back.
        DropLargeUnusedSince(frame - kFramesToKeepUnusedLarge, true);
    }
    ++frame;
    UploadFinished();
}

void PictureCache::EndScene() {
    FreeOutgrown();
    movesOfFrame.clear();
    DropLargeUnusedSince(frame + 1, false);
    if (atlas.Fullness() > kMostPagesIntoNextScene) Clear();
}

void PictureCache::DropLargeUnusedSince(int firstKeptFrame, bool tells) {
    largeBytes = 0;
    for (auto& [sprite, rasters] : sprites) {
        const auto unused = [&](const Raster& raster) {
            if (!raster.own || raster.lastFrame >= firstKeptFrame) return false;
            if (tells) droppedOfFrame.push_back(raster.own.get());
            return true;
        };
        if (std::erase_if(rasters, unused)) {
            ++texturesFreed;
            if (tells) ++texturesTold;
        }
        for (const Raster& raster : rasters) largeBytes += raster.ownBytes;
    }
}

void PictureCache::FreeOutgrown() {
    if (atlas.FreeOutgrown()) ++texturesFreed, ++texturesTold;
}

void PictureCache::Clear() {
    sprites.clear();
    waiting.clear();
    glyphs.clear();
    atlas = Atlas(*renderer, options.pageSide, *band);
    ++texturesFreed;
    largeBytes = 0;
    clearedInFrame = frame;
}

}  // namespace engine
