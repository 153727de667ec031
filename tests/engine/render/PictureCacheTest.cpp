#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/raster/PictureCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kSide = 256, kSprites = 6;

/// A cache on a software renderer that lets go of what no frame has shown for two frames.
class PictureCacheTest : public EngineTest {
protected:
    PictureCacheTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen.get())),
          band(CreateTexture(*renderer, kSide, 32, SDL_TEXTUREACCESS_TARGET)),
          cache(*renderer, rasteriser, *band,
                {.pageSide = kSide,
                 .largestZoom = 2,
                 .keepsToAtlas = true,
                 .usesStandIns = false,
                 .framesToKeepUnused = 2}) {
        for (int i = 0; i < kSprites; ++i) {
            WriteAsset(
                fmt::format("Art/box{}.svg", i),
                fmt::format("<svg viewBox='0 0 60 60'><rect width='60' height='60' fill='#{}{}a'/></svg>", i, i));
        }
    }

    /// A frame that shows the first `count` sprites: whether each had a picture.
    bool Show(int count) {
        cache.BeginFrame();
        bool all = true;
        for (int i = 0; i < count; ++i) {
            all = all && cache.Find({Sprite::Load(fmt::format("Art/box{}", i)), 1, 1}).texture != nullptr;
        }
        return all;
    }

    Surface screen;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Rasteriser rasteriser;
    Texture band;
    PictureCache cache;
};

TEST_F(PictureCacheTest, PicturesThatNoFrameShowsLetGoOfTheirRoomAndAreMadeAgainWhenShown) {
    const size_t rowBytes = kSide * sizeof(Bitmap::Pixel);
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(Show(kSprites));
    const size_t all = cache.Bytes();
    EXPECT_GE(all, rowBytes * 2 * 62) << "two rows of pictures";

    // Frames that show nothing from it, as while a board covers the land, do not count.
    for (int frame = 0; frame < 10; ++frame) cache.BeginFrame();
    EXPECT_EQ(cache.Bytes(), all);

    const int freed = cache.TexturesFreed();
    for (int frame = 0; frame < 8; ++frame) ASSERT_TRUE(Show(1));
    EXPECT_LE(cache.Bytes(), rowBytes * (62 + 2 * kSide / Atlas::kGrowthSteps)) << "a row, and room to spare";
    EXPECT_GT(cache.TexturesFreed(), freed) << "what showed the old pages is painted anew";

    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Show(kSprites));
    EXPECT_EQ(cache.Bytes(), all);
}

// Which sizes a sprite is made at depends on those that were there before, so one settled ahead, and made only once it
// is shown, is made at the size it would have had if made ahead.
TEST_F(PictureCacheTest, ASizeSettledAheadIsMadeAtThatSizeWhenShown) {
    WriteAsset("Art/dot.svg", "<svg viewBox='0 0 20 20'><circle cx='10' cy='10' r='10' fill='#a42'/></svg>");
    const auto widthShown = [&](std::optional<bool> preloadedSoon) {
        PictureCache fresh(*renderer, rasteriser, *band, {.pageSide = kSide, .largestZoom = 2, .keepsToAtlas = true});
        const Sprite dot = Sprite::Load("Art/dot");
        if (preloadedSoon) fresh.Preload({dot, 1, 2}, *preloadedSoon);
        EXPECT_EQ(fresh.IsWaiting(), preloadedSoon.value_or(false));
        fresh.BeginFrame();
        const Region region = fresh.Find({dot, 1, 1.7f});
        return std::lround((region.uv.max.x - region.uv.min.x) * kSide);
    };
    const long madeAhead = widthShown(true);
    EXPECT_EQ(widthShown(false), madeAhead);
    EXPECT_NE(widthShown(std::nullopt), madeAhead) << "the size that it has without";

    // So is one that was let go of when it comes back.
    const Sprite dot = Sprite::Load("Art/dot");
    cache.Preload({dot, 1, 2});
    const auto dotWidth = [&] {
        const Region region = cache.Find({dot, 1, 1.7f});
        return std::lround((region.uv.max.x - region.uv.min.x) * kSide);
    };
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(Show(kSprites));
        EXPECT_EQ(dotWidth(), madeAhead);
    }
    const size_t all = cache.Bytes();
    for (int frame = 0; frame < 8; ++frame) ASSERT_TRUE(Show(1));
    ASSERT_LT(cache.Bytes(), all);
    cache.BeginFrame();
    EXPECT_EQ(dotWidth(), madeAhead);
}

}  // namespace
