/*
 * Keeps rasters of sprites and glyphs and hands out the texture regions that show them. A sprite
 * lookup takes a raster of nearly the wanted scale or orders one from the rasteriser, whose job
 * then waits in line until its bitmap is uploaded to the shared atlas or to a texture of its own.
 * Turns decide the order in which bitmaps reach the atlas, whichever job ends first. BeginFrame
 * has to come before a frame's lookups, because it frees what is out of use, advances the frame
 * number and uploads what was finished meanwhile. Uploads may move regions already handed out, so
 * the moves of a frame are kept for whoever holds such regions.
 */
#include "engine/render/raster/PictureCache.h"

#include "engine/Errors.h"
#include "engine/platform/Heap.h"
#include "engine/render/raster/SpriteData.h"

namespace engine {
namespace {

/// A raster serves while it is stretched or shrunk by no more than this, so tweens and varied sizes share a few.
constexpr float kMostStretch = 1.2f, kMostShrink = 1.9f;
constexpr float kMostStretchOfStandIn = 2.5f;
// Lookups treat smaller zooms as this one, which also keeps the logarithm in Bucket finite for a
// zoom of zero.
constexpr float kSmallestZoom = 0.125f;
constexpr float kLongestSideInPages = 1.25f;
constexpr float kMostPages = 2;
constexpr size_t kMostPagesOfLarge = 2;
constexpr int kFramesToKeepUnusedLarge = 600;
/// Keeps a view that really needs more pages from being rasterised again and again.
constexpr int kFewestFramesBetweenClears = 600;
constexpr float kMostPagesIntoNextScene = 0.5f;
// Checked before an upload, not after, so the last one in a frame may go past it.
constexpr float kMostPixelsUploadedInFrame = 300'000;

/// The next half octave that is large enough.
float Bucket(float zoom) {
    // Lets a zoom just above a step stay on it: 1.1 gives ceil(0.275 - 0.3) = 0 and so 1, while
    // 1.2 gives ceil(0.526 - 0.3) = 1 and so about 1.41. The worst stretch is 2^0.15, about 1.11,
    // which must stay below kMostStretch, or a raster just ordered would not serve the zoom it was
    // ordered for.
    constexpr float kSlack = 0.3f;
    return std::exp2(std::ceil(2 * std::log2(zoom) - kSlack) / 2);
}

// Polls without blocking. False also where there is no job, as after an upload.
bool IsFinished(const Rasteriser::Job& job) {
    return job.valid() && job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& renderer, Rasteriser& rasteriser, Band& band, Options options)
    : renderer(&renderer),
      rasteriser(&rasteriser),
      band(&band),
      options(options),
      atlas(renderer, options.pageSide, band) {}

Region PictureCache::Find(const DrawList::SpriteSource& source) {
    lastShownFrame = frame;
    Raster& raster = RasterFor(source);
    if (raster.job.valid()) {
        const SpriteData& sprite = *source.sprite.Data();
        const bool waits = !options.leavesToBackground || isWhole;
        LineUp(sprite, raster, waits);
        // Comes after LineUp, so the wanted raster keeps its place in line while another is shown
        // for it.
        if (const Raster* standIn = StandInFor(sprite, raster)) return standIn->region;
        // A turn of 0 means that the raster was lined up just now without waiting; the next
        // BeginFrame gives it a turn.
        if (raster.turn == 0 || !UploadUpTo(raster.turn, waits)) {
            Hurry(sprite, raster);
            leftOut = true;
            return {};
        }
    }
    return raster.region;
}

// Collects copies of the jobs that this frame would block on, with the pixel area before trimming.
// The rasters keep their own jobs for the upload.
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

// Glyphs are rasterised right here rather than by the rasteriser, but their bitmaps go through the
// same line of turns as the sprites.
Region PictureCache::Find(const Glyph& glyph) {
    lastShownFrame = frame;
    if (const auto found = glyphs.find(glyph); found != glyphs.end()) return found->second;
    auto inLine = glyphsInLine.find(glyph);
    if (inLine == glyphsInLine.end()) {
        Bitmap bitmap = Fonts::Rasterise(glyph).Trimmed();
        bitmap.BleedColors();
        // The lookup stores an empty region, so a glyph without pixels, such as a space, is not
        // rasterised again.
        if (bitmap.IsEmpty()) return glyphs[glyph];
        inLine = glyphsInLine.emplace(glyph, GlyphInLine{0, std::move(bitmap)}).first;
        ++linedUp;
    }
    // Made at once, it still waits for the pictures that have their turns before it.
    const bool waits = !options.leavesToBackground || isWhole;
    if (waits) GiveTurns();
    if (inLine->second.turn == 0 || !UploadUpTo(inLine->second.turn, waits)) {
        leftOut = true;
        return {};
    }
    // UploadUpTo has moved the glyph from the line into this map.
    return glyphs[glyph];
}

void PictureCache::Preload(const DrawList::SpriteSource& source, bool soon) {
    // The largest of a kind are few, so they may be stretched a little. Less than the most: they may also sway.
    constexpr float kStretch = 1.12f;
    const SpriteData& sprite = *source.sprite.Data();
    const float zoom = std::max(source.zoom, kSmallestZoom);
    if (const Raster* serving = Nearest(sprites[&sprite], ScaleAt(source, zoom), Serves)) {
        if (soon && serving->isLetGo) Remake(sprite, *serving);
        return;
    }
    // A zoom of 2 is made at about 1.79 and one of 1.05 at 1, since the division never takes an
    // enlarged picture below 1. Zooms up to 1 are kept as they are.
    const float scale = ScaleAt(source, zoom > 1 ? std::max(zoom / kStretch, 1.f) : zoom);
    if (soon) {
        Order(sprite, scale);
    } else {
        // Only the scale is noted. The first lookup that it serves has it made at this scale
        // instead of at one from Bucket.
        sprites[&sprite].push_back(Raster{.scale = scale, .lastFrame = frame, .isLetGo = true});
    }
}

void PictureCache::Expect(const DrawList::SpriteSource& source, bool whateverSize) {
    constexpr float kFewestPixelsWorthIt = 256 * 256;
    const Vec2 pixels = source.sprite.Size() * ScaleAt(source, source.zoom);
    // At 200 by 300 pixels, 60,000 in all, a picture falls short of the 65,536 and is left until
    // it is shown. The returned raster is not needed: the lookup itself orders it.
    if (whateverSize || pixels.x * pixels.y >= kFewestPixelsWorthIt) RasterFor(source);
}

// The reference points into the sprite's vector, so it holds only until the next Order or Remake
// for that sprite, or until Clear.
PictureCache::Raster& PictureCache::RasterFor(const DrawList::SpriteSource& source) {
    const SpriteData& sprite = *source.sprite.Data();
    // Written as a comparison so that a zoom that is not a number also becomes the smallest.
    const float zoom = source.zoom > kSmallestZoom ? source.zoom : kSmallestZoom;
    Raster* raster = Nearest(sprites[&sprite], ScaleAt(source, zoom), Serves);
    if (raster && raster->isLetGo) raster = &Remake(sprite, *raster);
    // Ordered at a stepped scale, not the exact one, so that a zoom in motion finds the same
    // raster again in the next frames.
    if (!raster) raster = &Order(sprite, ScaleAt(source, Bucket(zoom)));
    raster->lastFrame = frame;
    return *raster;
}

// Pictures that are not vector graphics have one scale, so one raster serves them at any zoom. For
// the others the longest side is limited: with pages of 1024 a sprite 640 wide gets at most 1280 /
// 640 = 2, before its resolution is multiplied in.
float PictureCache::ScaleAt(const DrawList::SpriteSource& source, float zoom) const {
    const SpriteData& sprite = *source.sprite.Data();
    if (!sprite.svg) return 1;
    const float longestSide = kLongestSideInPages * static_cast<float>(options.pageSide);
    const float scale = std::min(source.naturalScale * std::min(zoom, options.largestZoom),
                                 longestSide / std::max(sprite.size.x, sprite.size.y));
    if (!options.keepsToAtlas || zoom <= 1) return scale * sprite.resolution;
    // An enlarged sprite is held to the scale that the atlas allows, but this limit never goes
    // below its natural scale.
    return std::min(scale, std::max(source.naturalScale, atlas.LargestScaleOf(sprite.size))) * sprite.resolution;
}

// Null if none passes. Of two equally near, the earlier one is taken.
PictureCache::Raster* PictureCache::Nearest(std::vector<Raster>& rasters, float wanted,
                                            bool (*passes)(const Raster&, float wanted)) {
    Raster* best = nullptr;
    for (Raster& raster : rasters) {
        if (!passes(raster, wanted)) continue;
        if (!best || std::abs(raster.scale - wanted) < std::abs(best->scale - wanted)) best = &raster;
    }
    return best;
}

// A raster of scale 1 serves wanted scales from about 0.53 to 1.2. Rasters still being made or let
// go pass too, so callers have to look at job and isLetGo.
bool PictureCache::Serves(const Raster& raster, float wanted) {
    return wanted <= raster.scale * kMostStretch && raster.scale <= wanted * kMostShrink;
}

// Has to be uploaded already, and may be shrunk without limit, but a raster of scale 1 is not
// stretched beyond 2.5.
bool PictureCache::CanStandIn(const Raster& raster, float wanted) {
    return !raster.job.valid() && !raster.isLetGo && wanted <= raster.scale * kMostStretchOfStandIn;
}

PictureCache::Raster& PictureCache::Order(const SpriteData& sprite, float scale) {
    // A sprite is listed once however many of its rasters are being made; twice in the list, its
    // rasters would be put in line twice.
    if (std::ranges::count(waiting, &sprite) == 0) waiting.push_back(&sprite);
    return sprites[&sprite].emplace_back(
        Raster{.scale = scale, .job = rasteriser->Add(sprite, scale), .lastFrame = frame});
}

PictureCache::Raster& PictureCache::Remake(const SpriteData& sprite, const Raster& raster) {
    // Copied first, because the erasure below overwrites or destroys the raster that the reference
    // names.
    const float scale = raster.scale;
    std::erase_if(sprites[&sprite], [&](const Raster& other) { return &other == &raster; });
    return Order(sprite, scale);
}

void PictureCache::LineUp(const SpriteData& sprite, Raster& shown, bool givesTurns) {
    for (Raster& raster : sprites[&sprite]) {
        // The flag keeps a raster from being counted again when it is looked up in later frames.
        if (raster.job.valid() && !raster.isLinedUp) raster.isLinedUp = true, ++linedUp;
    }
    // Left to the next BeginFrame, the newcomers of the whole frame are sorted by height together.
    if (!givesTurns) return;
    // What the frame waits for goes before the others.
    if (shown.turn == 0) shown.turn = ++lastTurn;
    GiveTurns();
}

void PictureCache::GiveTurns() {
    // The tallest first, so that the pages pack them as well as they can. Of a picture that is still being made, its
    // height before it is trimmed.
    std::vector<std::pair<float, int*>> newcomers;
    // Rasters that were ordered but not looked up for showing are not lined up, and get no turn
    // yet.
    for (const SpriteData* sprite : waiting) {
        for (Raster& raster : sprites[sprite]) {
            if (raster.isLinedUp && raster.turn == 0) {
                newcomers.emplace_back(sprite->size.y * raster.scale, &raster.turn);
            }
        }
    }
    for (auto& [glyph, inLine] : glyphsInLine) {
        if (inLine.turn == 0) newcomers.emplace_back(static_cast<float>(inLine.bitmap.height), &inLine.turn);
    }
    std::ranges::stable_sort(newcomers, std::greater(), &std::pair<float, int*>::first);
    // With lastTurn at 5, heights of 40, 64 and 12 get the turns 7, 6 and 8. Turns given earlier
    // stay, so newcomers go behind them.
    for (const auto& [height, turn] : newcomers) *turn = ++lastTurn;
}

void PictureCache::Hurry(const SpriteData& sprite, Raster& raster) {
    // The exchange makes sure that the rasteriser is asked only once for a raster.
    if (!IsFinished(raster.job) && !std::exchange(raster.isHurried, true)) rasteriser->Hurry(sprite, raster.scale);
}

// Uploads in turn whatever is in line up to and including this turn. True if nothing of it is
// left; without waiting, it stops with false at the first unfinished job or once the frame's
// pixels are used up.
bool PictureCache::UploadUpTo(int turn, bool waits) {
    struct InLine {
        int turn;
        const SpriteData* sprite;
        Raster* raster;  ///< Or a glyph.
        Glyph glyph;
    };
    std::vector<InLine> line;
    for (const SpriteData* sprite : waiting) {
        for (Raster& raster : sprites[sprite]) {
            if (raster.job.valid() && raster.turn > 0 && raster.turn <= turn) {
                line.push_back({raster.turn, sprite, &raster, {}});
            }
        }
    }
    for (const auto& [glyph, inLine] : glyphsInLine) {
        if (inLine.turn > 0 && inLine.turn <= turn) line.push_back({inLine.turn, nullptr, nullptr, glyph});
    }
    std::ranges::sort(line, {}, &InLine::turn);
    for (auto next = line.begin(); next != line.end(); ++next) {
        if (!waits && uploadedInFrame > kMostPixelsUploadedInFrame) return false;
        if (!next->raster) {
            // Taking the node out keeps the bitmap alive until it is in the atlas.
            auto inLine = glyphsInLine.extract(next->glyph);
            const Region region = AddToAtlas(inLine.mapped().bitmap);
            glyphs[next->glyph] = region;
            --linedUp;
            continue;
        }
        if (!waits && !IsFinished(next->raster->job)) {
            // The background makes these first, in turn.
            for (; next != line.end(); ++next) {
                if (next->raster) Hurry(*next->sprite, *next->raster);
            }
            return false;
        }
        // When waiting, this blocks until the job is done.
        Upload(*next->sprite, *next->raster);
    }
    return true;
}

void PictureCache::Upload(const SpriteData& sprite, Raster& raster) try {
    if (raster.isLinedUp) --linedUp;
    // Taken from the raster before anything can throw, so a broken or blank picture is left with
    // an empty region and is not tried again. The local copy keeps the bitmap alive while it is
    // uploaded.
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
    const Vec2 size = raster.region.covers.Size() * raster.scale;
    uploadedInFrame += size.x * size.y;
} catch (const std::runtime_error& error) {
    Errors::Report(sprite.path, error.what());
}

Region PictureCache::AddToAtlas(const Bitmap& bitmap) {
    const Region region = atlas.Add(bitmap);
    // Adding may move what already lies on pages, so the regions of rasters and glyphs have to
    // follow. The new region is not stored in either map yet and is not touched here.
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
    uploadedInFrame = 0;
    GiveTurns();
    // What gets a texture of its own, or none, leaves the pages as they are, and may come as soon as it is made.
    for (const SpriteData* sprite : waiting) {
        for (Raster& raster : sprites[sprite]) {
            // IsFinished has to come before GoesOnPage, which would otherwise block on the job.
            // These uploads skip the line, even for rasters that no frame has looked up.
            if (uploadedInFrame <= kMostPixelsUploadedInFrame && IsFinished(raster.job) && !GoesOnPage(raster.job)) {
                Upload(*sprite, raster);
            }
        }
    }
    // Stops at the first unfinished job, though later ones may be done, to keep the order of
    // packing.
    UploadUpTo(lastTurn, false);
    std::erase_if(waiting, [&](const SpriteData* sprite) {
        return std::ranges::none_of(sprites[sprite], [](const Raster& raster) { return raster.job.valid(); });
    });
}

// Expects a finished job. Blank and broken pictures give false, so UploadFinished passes them to
// Upload at once.
bool PictureCache::GoesOnPage(const Rasteriser::Job& job) const try {
    const Bitmap& bitmap = job.get();
    return !bitmap.IsEmpty() && atlas.Takes(bitmap);
} catch (const std::runtime_error&) {
    // A broken picture is reported once it is uploaded.
    return false;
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
        // The frame number has not advanced yet, so what the previous frame showed is kept.
        DropLargeUnusedSince(frame, true);
    } else if (options.leavesToBackground && largeBytes > 0 && frame % kFramesToKeepUnusedLarge == 0) {
        // What the land preloaded but has not shown for a while, and what went out of view, can be made again in the
        // background when it comes back.
        DropLargeUnusedSince(frame - kFramesToKeepUnusedLarge, true);
    }
    // Has to run before the number advances, since it compares lastShownFrame with the frame just
    // past.
    LetGoOfUnused();
    ++frame;
    UploadFinished();
}

void PictureCache::EndScene() {
    FreeOutgrown();
    movesOfFrame.clear();
    // No raster has a later frame than the current one, so this drops every texture outside the
    // atlas.
    DropLargeUnusedSince(frame + 1, false);
    if (atlas.Fullness() > kMostPagesIntoNextScene) Clear();
}

// Erases the rasters whole instead of letting them go, so their scales are forgotten too. The
// bytes are added up afresh from what remains.
void PictureCache::DropLargeUnusedSince(int firstKeptFrame, bool tells) {
    largeBytes = 0;
    for (auto& [sprite, rasters] : sprites) {
        const auto unused = [&](const Raster& raster) {
            if (!raster.own || raster.lastFrame >= firstKeptFrame) return false;
            // The texture is destroyed by the erasure, so the pointer is good for comparing only.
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

void PictureCache::LetGoOfUnused() {
    // While a board covers the land, or the window is away, its pictures are not out of use.
    if (!options.framesToKeepUnused || lastShownFrame != frame) return;
    // Counts only frames that showed something from this cache. A raster goes if it was last shown
    // before the previous check, so it outlives its last showing by one to two of these periods.
    if (++framesShownSinceCheck <= *options.framesToKeepUnused) return;
    LetGoOfUnusedSince(checkedFrame);
    checkedFrame = frame;
    framesShownSinceCheck = 0;
}

void PictureCache::LetGoOfUnusedSince(int firstKeptFrame) {
    std::vector<Region*> kept;
    std::vector<Raster*> unused;
    for (auto& [sprite, rasters] : sprites) {
        for (Raster& raster : rasters) {
            if (raster.lastFrame >= firstKeptFrame) {
                if (raster.region.paged) kept.push_back(&raster.region);
            } else if (raster.region.paged) {
                // Only noted here: its region has to stay valid if the atlas declines to drop it.
                unused.push_back(&raster);
            } else if (!raster.isLinedUp && IsFinished(raster.job)) {
                // What was made ahead, or that a board expected to show, and no frame showed, holds its bitmap.
                LetGo(raster);
            }
        }
    }
    if (unused.empty()) return;
    // Glyphs carry no frame of last use, so those on pages are all kept.
    for (auto& [glyph, region] : glyphs) {
        if (region.paged) kept.push_back(&region);
    }
    if (!atlas.KeepOnly(kept)) return;
    for (Raster* raster : unused) LetGo(*raster);
    // The old pages are freed, and others may come at their addresses.
    ++texturesFreed;
    // Pages of less than a megabyte lie within the heap, which keeps what they leave unless told: a millisecond at
    // most, for megabytes.
    Heap::ReturnFreed();
}

// The scale stays behind, so the next lookup that it serves orders the same raster anew.
void PictureCache::LetGo(Raster& raster) {
    raster.job = {};
    raster.region = {};
    raster.isLetGo = true;
}

void PictureCache::FreeOutgrown() {
    if (atlas.FreeOutgrown()) ++texturesFreed, ++texturesTold;
}

// Regions handed out before are void after this, as are references to rasters. The jobs in line go
// with their rasters, so the count of what is lined up starts again at zero, while turns keep
// rising.
void PictureCache::Clear() {
    sprites.clear();
    waiting.clear();
    glyphs.clear();
    glyphsInLine.clear();
    linedUp = 0;
    atlas = Atlas(*renderer, options.pageSide, *band);
    ++texturesFreed;
    largeBytes = 0;
    clearedInFrame = frame;
}

}  // namespace engine
