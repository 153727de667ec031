#include <gtest/gtest.h>

#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Painter.h"

namespace engine {
namespace {

constexpr int kSide = 16;

/// A texture of its own, and how a frame draws it: one quad, or one quad from each of two batches.
class SamplingTest : public testing::Test {
protected:
    SamplingTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen.get())),
          texture(CreateTexture(*renderer, kSide, kSide, SDL_TEXTUREACCESS_STATIC)) {}

    /// The whole texture onto the quad from `low` to `high`, as a batch of its own.
    void AddQuad(Vec2 low, Vec2 high) {
        const size_t first = frame.vertices.size();
        frame.batches.push_back({texture.get(), false, first, frame.indices.size()});
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 at = low + (high - low) * corner;
            frame.vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
        }
        frame.indices.insert(frame.indices.end(), {0, 1, 2, 0, 2, 3});
    }

    SDL_ScaleMode Chosen() {
        ChooseSampling(*renderer, frame);
        SDL_ScaleMode mode{};
        SDL_GetTextureScaleMode(texture.get(), &mode);
        frame.Clear();
        return mode;
    }

    Surface screen;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Texture texture;
    Batches frame;
};

TEST_F(SamplingTest, OnlyATextureDrawnTexelForPixelAtWholePixelsIsSampledByTheNearestTexel) {
    const struct {
        const char* use;
        Vec2 low, high;
        SDL_ScaleMode wanted;
    } kUses[] = {
        {"at whole pixels", {3, 5}, {3 + kSide, 5 + kSide}, SDL_ScaleModeNearest},
        {"off by half a pixel", {3.5f, 5}, {3.5f + kSide, 5 + kSide}, SDL_ScaleModeLinear},
        {"stretched", {0, 0}, {2 * kSide, kSide}, SDL_ScaleModeLinear},
        {"at whole pixels again", {0, 0}, {kSide, kSide}, SDL_ScaleModeNearest},
        {"shrunk", {0, 0}, {kSide - 1, kSide - 1}, SDL_ScaleModeLinear},
    };
    for (const auto& use : kUses) {
        AddQuad(use.low, use.high);
        EXPECT_EQ(Chosen(), use.wanted) << use.use;
    }
    // One use that is not exact is enough for linear sampling, in whichever batch it comes.
    AddQuad({0, 0}, {kSide, kSide});
    AddQuad({1, 1}, {1 + 2 * kSide, 1 + 2 * kSide});
    EXPECT_EQ(Chosen(), SDL_ScaleModeLinear);
}

}  // namespace
}  // namespace engine
