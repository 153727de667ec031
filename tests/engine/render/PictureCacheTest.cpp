#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/render/raster/PictureCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kSide = 256;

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

}  // namespace
