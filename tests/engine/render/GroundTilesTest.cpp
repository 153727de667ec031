#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/raster/GroundTiles.h"
#include "engine/render/raster/Painter.h"

namespace engine {
namespace {

constexpr glm::ivec2 kTarget{256, 192};
constexpr Color kSoil{0.2f, 0.1f, 0};

/// Plain rectangles lying on the ground, drawn in the pixels of a software renderer's target as a view shows them.
class GroundTilesTest : public testing::Test {
protected:
    GroundTilesTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, kTarget.x, kTarget.y, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen.get())),
          tiles(*renderer) {}

    /// Where the world's origin is on the target; each corner is off by as much as rounding puts it.
    Batches GroundAt(Vec2 anchor, float rounding = 0) {
        Batches ground;
        ground.batches.push_back({nullptr, true, 0, 0, true});
        std::uniform_real_distribution<float> off(-rounding, rounding);
        for (const auto& [low, high, color] : patches) {
            const int base = static_cast<int>(ground.vertices.size());
            for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
                const Vec2 at = anchor + corner + Vec2(off(random), off(random));
                ground.vertices.push_back({{at.x, at.y}, color, {0, 0}});
            }
            ground.indices.insert(ground.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        return ground;
    }

    /// Prepares and paints a frame; how many tiles it painted.
    int Frame(const Batches& ground, Vec2 anchor, bool exact = false) {
        tiles.Prepare(ground, anchor, kTarget, 0);
        return tiles.Paint(kSoil, exact);
    }

    struct Patch {
        Vec2 low, high;
        SDL_Color color;
    };
    /// Their corners lie near the middle between sixteenths of a pixel, where rounding tips over soonest.
    std::vector<Patch> patches{{{-30.03f, 10.03f}, {90.03f, 70.03f}, {200, 40, 40, 255}},
                               {{60.53f, 40.28f}, {180.03f, 150.03f}, {40, 200, 40, 255}},
                               {{150.03f, -20.03f}, {230.03f, 60.03f}, {40, 40, 200, 255}}};
    Surface screen;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    GroundTiles tiles;
    std::mt19937 random{7};
};

/// How the tiles look is tested where a GL paints them: the software renderer places what lies at fractions of a pixel
/// by rounding of its own.
TEST_F(GroundTilesTest, AViewThatMovesPaintsOnlyWhatChangedAndOneAtRestPaintsAllAtItsFraction) {
    Vec2 anchor{10.2f, 20.7f};
    const int inView = Frame(GroundAt(anchor), anchor);
    EXPECT_EQ(inView, 5 * 4);
    // Along less than a tile, with the rounding of a moving view.
    for (int step = 0; step < 10; ++step) {
        anchor += Vec2(0.31f, 0.17f);
        EXPECT_EQ(Frame(GroundAt(anchor, 0.01f), anchor), 0) << step;
    }
    // One patch moves by a fifth of a pixel: the tiles under it, but not all.
    patches[2].low.x += 0.2f;
    const int underIt = Frame(GroundAt(anchor, 0.01f), anchor);
    EXPECT_GT(underIt, 0);
    EXPECT_LT(underIt, inView);
    // Painted at the fraction of a pixel of the others, so copied with them: in no more rectangles than the ring needs
    // where it wraps.
    EXPECT_LE(tiles.Copy().indices.size(), 4u * 6);

    // Once the view stands still for a few frames, each tile is painted again at its fraction of a pixel.
    int painted = 0;
    for (int frame = 0; frame < 8; ++frame) painted += Frame(GroundAt(anchor), anchor);
    EXPECT_EQ(painted, inView);
    // So they are copied texel for pixel, at whole pixels.
    EXPECT_LE(tiles.Copy().indices.size(), 4u * 6);
    ChooseSampling(*renderer, tiles.Copy());
    SDL_ScaleMode sampling{};
    SDL_GetTextureScaleMode(tiles.Copy().batches.at(0).texture, &sampling);
    EXPECT_EQ(sampling, SDL_ScaleModeNearest);
}

/// The tiles that a patch's box lies on, with what the filter reads around them: a tile is 64 pixels, the margin one.
std::set<std::pair<int, int>> TilesUnder(Vec2 low, Vec2 high) {
    std::set<std::pair<int, int>> tiles;
    const glm::ivec2 from = glm::floor((low - Vec2(1)) / 64.f), to = glm::floor((high + Vec2(1)) / 64.f);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) tiles.insert({x, y});
    }
    return tiles;
}

TEST_F(GroundTilesTest, APatchThatMovesRepaintsTheTilesItLeavesAndEntersAndNoOthers) {
    struct Move {
        Vec2 low, to;
    };
    // Within one tile to another far off, and over the edge between two to the next two.
    for (const auto& [low, to] : {Move{{5, 140}, {200, 140}}, Move{{56, 140}, {120, 140}}}) {
        SCOPED_TRACE(testing::Message() << low.x << " to " << to.x);
        patches.push_back({low, low + Vec2(15, 10), {200, 200, 40, 255}});
        Vec2 anchor{10.2f, 20.7f};
        tiles = GroundTiles(*renderer);
        ASSERT_EQ(Frame(GroundAt(anchor), anchor), 5 * 4);
        anchor += Vec2(0.31f, 0.17f);
        EXPECT_EQ(Frame(GroundAt(anchor, 0.01f), anchor), 0);

        std::set<std::pair<int, int>> touched = TilesUnder(low, low + Vec2(15, 10));
        touched.merge(TilesUnder(to, to + Vec2(15, 10)));
        patches.back() = {to, to + Vec2(15, 10), {200, 200, 40, 255}};
        anchor += Vec2(0.31f, 0.17f);
        EXPECT_EQ(Frame(GroundAt(anchor, 0.01f), anchor), static_cast<int>(touched.size()));
        // The tiles painted then and those kept from before are each compared with what they were painted from.
        for (int step = 0; step < 4; ++step) {
            anchor += Vec2(0.31f, 0.17f);
            EXPECT_EQ(Frame(GroundAt(anchor, 0.01f), anchor), 0) << step;
        }
        patches.pop_back();
    }
}

}  // namespace
}  // namespace engine
