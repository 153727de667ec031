#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/render/DrawList.h"
#include "engine/render/raster/PictureCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kSide = 256, kSprites = 6;

/// A picture whose file has become a pipe after it was loaded. The background, which takes it first, waits at it
/// until it is let go, and in the meantime makes nothing but what is asked for.
class HeldBackground {
public:
    HeldBackground(const std::filesystem::path& assets, const std::string& name) : file(assets / (name + ".png")) {
        std::filesystem::create_directories(file.parent_path());
        // The header is all that loading reads; the tallest picture is made first.
        const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0,    13,
                                          'I',  'H', 'D', 'R', 0,    0,    0,    16,   0, 0, 0x0f, 0xa0};
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
        sprite = Sprite::Load(name);
        std::filesystem::remove(file);
        if (mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
    }
    ~HeldBackground() { LetGo(); }

    void LetGo() {
        if (const int pipe = open(file.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) close(pipe);
        std::filesystem::remove(file);
    }

    std::filesystem::path file;
    Sprite sprite;
};

/// A cache of a land's pictures, which leaves to the background what it has not made.
class PictureCacheTest : public EngineTest {
protected:
    PictureCacheTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen.get())),
          band(*renderer, kSide, 16) {
        WriteAsset("Art/tall.svg", "<svg viewBox='0 0 40 60'><rect width='40' height='60' fill='#c84'/></svg>");
        WriteAsset("Art/wide.svg", "<svg viewBox='0 0 30 20'><rect width='30' height='20' fill='#48c'/></svg>");
    }

    /// Where the two pictures of a frame lie once they are made: the wide one finished first, and taken in by a frame
    /// before the tall one is, or both finished before a frame takes them in.
    std::pair<Rect, Rect> Placed(bool wideFinishesAlone) {
        Rasteriser rasteriser;
        PictureCache cache(*renderer, rasteriser, band,
                           {.pageSide = kSide,
                            .largestZoom = 2,
                            .keepsToAtlas = true,
                            .usesStandIns = true,
                            .leavesToBackground = true});
        HeldBackground held(assets.Path(), wideFinishesAlone ? "Art/heldAlone" : "Art/heldTogether");
        cache.Preload({held.sprite, 1, 1});
        // For the background to take it up.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const DrawList::SpriteSource wide{Sprite::Load("Art/wide"), 1, 1}, tall{Sprite::Load("Art/tall"), 1, 1};
        cache.BeginFrame();
        EXPECT_FALSE(cache.Find(wide).texture);
        EXPECT_FALSE(cache.Find(tall).texture);
        EXPECT_TRUE(cache.LeftOut());

        std::vector<std::pair<float, Rasteriser::Job>> jobs;
        cache.BeginFrame(true);
        cache.AddWaitedFor(wide, jobs);
        cache.AddWaitedFor(tall, jobs);
        if (jobs.size() != 2) {
            ADD_FAILURE() << "the background made them";
            return {};
        }
        jobs[0].second.wait();
        if (wideFinishesAlone) cache.BeginFrame();
        jobs[1].second.wait();
        cache.BeginFrame();
        const Region wideRegion = cache.Find(wide), tallRegion = cache.Find(tall);
        EXPECT_TRUE(wideRegion.texture && tallRegion.texture);
        return {wideRegion.uv, tallRegion.uv};
    }

    Surface screen;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Band band;
};

// A picture's place on its page shifts its filtering by a fraction of a level, so it must not hang on which of a
// frame's pictures the background happens to finish first.
TEST_F(PictureCacheTest, PicturesGetTheSamePlacesWhicheverTheBackgroundFinishesFirst) {
    const auto [wideAlone, tallAfterIt] = Placed(true);
    const auto [wideTogether, tallTogether] = Placed(false);
    EXPECT_EQ(wideAlone.min, wideTogether.min);
    EXPECT_EQ(wideAlone.max, wideTogether.max);
    EXPECT_EQ(tallAfterIt.min, tallTogether.min);
    EXPECT_EQ(tallAfterIt.max, tallTogether.max);
}

/// A cache on a software renderer that lets go of what no frame has shown for two frames.
class LettingGoTest : public EngineTest {
protected:
    LettingGoTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen.get())),
          band(*renderer, kSide, 32),
          cache(*renderer, rasteriser, band,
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
    Band band;
    PictureCache cache;
};

TEST_F(LettingGoTest, PicturesThatNoFrameShowsLetGoOfTheirRoomAndAreMadeAgainWhenShown) {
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
TEST_F(LettingGoTest, ASizeSettledAheadIsMadeAtThatSizeWhenShown) {
    WriteAsset("Art/ball.svg", "<svg viewBox='0 0 20 20'><circle cx='10' cy='10' r='10' fill='#a42'/></svg>");
    const auto widthShown = [&](std::optional<bool> preloadedSoon) {
        PictureCache fresh(*renderer, rasteriser, band, {.pageSide = kSide, .largestZoom = 2, .keepsToAtlas = true});
        const Sprite dot = Sprite::Load("Art/ball");
        if (preloadedSoon) fresh.Preload({dot, 1, 2}, *preloadedSoon);
        fresh.BeginFrame();
        const Region region = fresh.Find({dot, 1, 1.7f});
        return std::lround((region.uv.max.x - region.uv.min.x) * kSide);
    };
    const long madeAhead = widthShown(true);
    EXPECT_EQ(widthShown(false), madeAhead);
    EXPECT_NE(widthShown(std::nullopt), madeAhead) << "the size that it has without";

    // So is one that was let go of when it comes back.
    const Sprite dot = Sprite::Load("Art/ball");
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
