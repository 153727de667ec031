/*
 * Packs patterned bitmaps into an atlas and reads them back, to see that each region still shows
 * its own picture after pages have grown, filled up or been thinned out. A test adds pictures,
 * lets the regions it holds follow the moves this caused, frees the outgrown textures and then
 * compares pixels. The moves have to be followed before FreeOutgrown, since a region may name an
 * outgrown texture until then. Each test runs with the software renderer and with the GL's.
 */
#include <random>
#include <ranges>

#include <gtest/gtest.h>

#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Display.h"

namespace engine {
namespace {

// The side of a page, small enough for a few pictures to fill it. The canvas is as large, so
// whatever fits a page can be read back whole.
constexpr int kSide = 256, kBand = 24;

/// Each pixel tells where it is in its bitmap, and which bitmap that is.
Bitmap Pattern(int width, int height, std::uint8_t mark) {
    Bitmap bitmap{width, height, std::vector<Bitmap::Pixel>(static_cast<size_t>(width) * height), {{0, 0}, {1, 1}}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // No side here is over 256, so x and y fit a byte and no two pixels of a bitmap are
            // alike. The alpha is neither clear nor opaque, so that blending on the way would
            // show.
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), mark, 200};
        }
    }
    return bitmap;
}

/// Pages drawn by SDL's own software renderer, or by the GL's as in the game, where a page that grows is copied
/// within the GL, read back pixel by pixel.
class AtlasTest : public testing::TestWithParam<bool> {
protected:
    AtlasTest()
        : screen(GetParam() ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          display(GetParam() ? std::optional<Display>(std::in_place, ScreenOptions{.width = kSide, .height = kSide})
                             : std::nullopt),
          renderer(display ? &display->Target() : SDL_CreateSoftwareRenderer(screen.get())),
          band(std::in_place, *renderer, kSide, kBand),
          canvas(CreateTexture(*renderer, kSide, kSide, SDL_TEXTUREACCESS_TARGET)),
          atlas(*renderer, kSide, *band) {}
    ~AtlasTest() override {
        band.reset();
        canvas.reset();
        // Only the renderer made in the constructor is destroyed here; the GL's belongs to
        // `display`.
        if (!display) SDL_DestroyRenderer(renderer);
    }

    /// Whether the region shows the bitmap exactly.
    bool Shows(const Region& region, const Bitmap& bitmap) {
        int width = 0, height = 0;
        SDL_QueryTexture(region.texture, nullptr, nullptr, &width, &height);
        // The v axis is turned round: uv.max.y is the row where the picture begins and uv.min.y
        // the one where it ends. On a page 32 high, a picture 10 high from row 1 has 1/32 and
        // 11/32. The height is asked for each time, as uv is relative to a page that may have
        // grown.
        const SDL_Rect from{static_cast<int>(std::lround(region.uv.min.x * width)),
                            static_cast<int>(std::lround(region.uv.max.y * height)), bitmap.width, bitmap.height};
        const SDL_Rect to{0, 0, bitmap.width, bitmap.height};
        // A window may not keep alpha.
        SDL_SetRenderTarget(renderer, canvas.get());
        // Copied as it is, alpha included; blended, it would mix with what an earlier call left on
        // the canvas.
        SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, region.texture, &from, &to);
        SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderFlush(renderer);
        std::vector<Bitmap::Pixel> pixels(static_cast<size_t>(bitmap.width) * bitmap.height);
        SDL_RenderReadPixels(renderer, &to, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             bitmap.width * static_cast<int>(sizeof(Bitmap::Pixel)));
        SDL_SetRenderTarget(renderer, nullptr);
        // The copy takes its size from the bitmap, so the pixels could match even if the region
        // were too tall or too low; its height is therefore compared as well.
        return std::memcmp(pixels.data(), bitmap.pixels.data(), pixels.size() * sizeof(Bitmap::Pixel)) == 0 &&
               std::lround((region.uv.min.y - region.uv.max.y) * height) == bitmap.height;
    }

    // The order of these fields matters: the renderer is made from the screen or the display, and
    // the band, canvas and atlas are made with the renderer.
    Surface screen;
    std::optional<Display> display;
    SDL_Renderer* renderer;
    std::optional<Band> band;
    Texture canvas;
    Atlas atlas;
};

TEST_P(AtlasTest, APageGrowsWithWhatItHoldsAndItsRegionsFollow) {
    const size_t rowBytes = kSide * sizeof(Bitmap::Pixel);
    const Bitmap first = Pattern(20, 10, 1), tall = Pattern(100, 150, 2);
    std::vector<std::pair<Region, const Bitmap*>> added{{atlas.Add(first), &first}};
    EXPECT_EQ(atlas.Bytes(), rowBytes * kSide / Atlas::kGrowthSteps) << "a new page is low";

    added.emplace_back(atlas.Add(tall), &tall);
    const std::vector<Atlas::Move> moves = atlas.TakeMoves();
    ASSERT_FALSE(moves.empty());
    // Only the earlier region has to follow: the one that Add has just returned already names the
    // grown page.
    for (const Atlas::Move& move : moves) move.Follow(added[0].first);
    EXPECT_EQ(added[0].first.texture, added[1].first.texture);
    atlas.FreeOutgrown();
    EXPECT_GE(atlas.Bytes(), rowBytes * tall.height);
    // The tall picture, two more rows as its margin, and at most one growth step from rounding up.
    EXPECT_LE(atlas.Bytes(), rowBytes * (tall.height + 2 + kSide / Atlas::kGrowthSteps)) << "only as tall as it must";
    for (const auto& [region, bitmap] : added) EXPECT_TRUE(Shows(region, *bitmap)) << bitmap->width;
    EXPECT_TRUE(atlas.TakeMoves().empty());
}

TEST_P(AtlasTest, AFullPageMakesWayForAnotherAndPicturesTooLargeAreRefused) {
    // 122 pixels a side, or 124 with the margin: two fit beside each other in 256, so four fill a
    // page and the fifth needs another.
    const Bitmap quarter = Pattern(kSide / 2 - 6, kSide / 2 - 6, 3);
    std::vector<Region> regions;
    for (int i = 0; i < 5; ++i) {
        regions.push_back(atlas.Add(quarter));
        for (const Atlas::Move& move : atlas.TakeMoves()) {
            for (Region& region : regions) move.Follow(region);
        }
    }
    EXPECT_NE(regions[0].texture, regions[4].texture);
    EXPECT_EQ(regions[0].texture, regions[2].texture);
    atlas.FreeOutgrown();
    // The first page is at its full 256 rows; the second holds one picture of 124 rows and stops
    // at 128.
    EXPECT_EQ(atlas.Bytes(), kSide * sizeof(Bitmap::Pixel) * (kSide + kSide / 2));
    for (const Region& region : regions) EXPECT_TRUE(Shows(region, quarter));

    EXPECT_FALSE(atlas.Takes(Pattern(kSide / 2 + 1, 4, 4)));
    // It is not only a side over half the page that counts: 85 by 85 is refused, while 64 by 64 is
    // taken.
    EXPECT_FALSE(atlas.Takes(Pattern(kSide / 3, kSide / 3, 4)));
    EXPECT_TRUE(atlas.Takes(Pattern(kSide / 4, kSide / 4, 4)));
}

// Pictures of all sizes in no order: none may cover another, and little room may be left between them.
TEST_P(AtlasTest, MixedPicturesArePackedCloseWithoutOverlapping) {
    // A fixed seed, so that a failure can be repeated with the same pictures.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(3, 90);
    std::vector<Bitmap> bitmaps;
    std::vector<Region> regions;
    size_t area = 0;
    for (int i = 0; i < 150; ++i) {
        bitmaps.push_back(Pattern(side(random), side(random), static_cast<std::uint8_t>(i)));
        // Counts the margin of two pixels each way as used, so that the share below measures only
        // the room lost between pictures.
        area += (bitmaps.back().width + 2) * (bitmaps.back().height + 2) * sizeof(Bitmap::Pixel);
        regions.push_back(atlas.Add(bitmaps.back()));
        for (const Atlas::Move& move : atlas.TakeMoves()) {
            for (Region& region : regions) move.Follow(region);
        }
    }
    atlas.FreeOutgrown();
    for (size_t i = 0; i < bitmaps.size(); ++i) EXPECT_TRUE(Shows(regions[i], bitmaps[i])) << i;
    EXPECT_GT(static_cast<float>(area) / static_cast<float>(atlas.Bytes()), 0.8f);
}

// What is still shown moves onto fresh pages, which take only as much memory as it needs, and the rest goes. What is
// added then finds room beside it.
TEST_P(AtlasTest, KeepingOnlySomeRegionsShrinksThePagesAndTheKeptShowTheSame) {
    const size_t rowBytes = kSide * sizeof(Bitmap::Pixel);
    std::vector<Bitmap> bitmaps;
    std::vector<Region> regions;
    for (int i = 0; i < 12; ++i) {
        bitmaps.push_back(Pattern(80 + i, 50 + 4 * i, static_cast<std::uint8_t>(i)));
        regions.push_back(atlas.Add(bitmaps.back()));
        for (const Atlas::Move& move : atlas.TakeMoves()) {
            for (Region& region : regions) move.Follow(region);
        }
    }
    atlas.FreeOutgrown();
    const size_t full = atlas.Bytes();
    ASSERT_GT(full, rowBytes * kSide) << "more than a page";

    std::vector<Region*> allButOne;
    for (Region& region : regions | std::views::drop(1)) allButOne.push_back(&region);
    // Dropping one picture of twelve is not worth the copying: KeepOnly returns false and has to
    // leave the pages and regions as they were.
    EXPECT_FALSE(atlas.KeepOnly(allButOne)) << "too little to save";
    EXPECT_EQ(atlas.Bytes(), full);
    for (size_t i = 0; i < bitmaps.size(); ++i) EXPECT_TRUE(Shows(regions[i], bitmaps[i])) << i;

    const std::vector<size_t> kept{1, 6};
    std::vector<Region*> keeping;
    for (size_t i : kept) keeping.push_back(&regions[i]);
    // KeepOnly takes pointers because it writes the new places into the regions itself, which is
    // why no moves are left to follow. The regions not passed to it are not used again.
    ASSERT_TRUE(atlas.KeepOnly(keeping));
    // With margins the two are 83 and 88 wide, 171 together, so they fit in one row, and the
    // taller, 74 high, sets the height.
    EXPECT_LE(atlas.Bytes(), rowBytes * (bitmaps[6].height + 2 + 2 * kSide / Atlas::kGrowthSteps))
        << "side by side, on a page a step taller than they need";
    EXPECT_TRUE(atlas.TakeMoves().empty());
    for (size_t i : kept) EXPECT_TRUE(Shows(regions[i], bitmaps[i])) << i;

    // 72 wide with its margin, it fits beside the 171 already taken: 243 of 256.
    const Bitmap later = Pattern(70, 60, 99);
    const Region added = atlas.Add(later);
    for (const Atlas::Move& move : atlas.TakeMoves()) {
        for (size_t i : kept) move.Follow(regions[i]);
    }
    atlas.FreeOutgrown();
    EXPECT_TRUE(Shows(added, later));
    for (size_t i : kept) EXPECT_TRUE(Shows(regions[i], bitmaps[i])) << i;

    // With nothing to keep, every page goes, and the next Add has to start from none.
    ASSERT_TRUE(atlas.KeepOnly(std::vector<Region*>{}));
    EXPECT_EQ(atlas.Bytes(), 0u);
    EXPECT_TRUE(Shows(atlas.Add(later), later)) << "a page again";
}

INSTANTIATE_TEST_SUITE_P(Renderer, AtlasTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Gl" : "Software"; });

}  // namespace
}  // namespace engine
