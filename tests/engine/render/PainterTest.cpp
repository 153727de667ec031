#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>

#include "engine/render/DrawList.h"
#include "engine/render/raster/Painter.h"
#include "support/EngineTest.h"
#include "support/HeapFigures.h"

using namespace engine;

namespace {

constexpr glm::ivec2 kTarget{128, 128};

/// A painter of a window's frames, on a software renderer's target: what it has not rasterised yet of the land it
/// leaves to the background rather than hold a frame up.
class PainterTest : public EngineTest {
protected:
    PainterTest()
        : screen(SDL_CreateRGBSurfaceWithFormat(0, kTarget.x, kTarget.y, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen.get())),
          painter(*renderer, 1, true) {
        for (const char* name : {"Art/rock", "Art/icon"}) {
            WriteAsset(std::string(name) + ".svg",
                       "<svg viewBox='0 0 100 100'><rect width='100' height='100' fill='#fff'/></svg>");
        }
        // So many leaves that the background cannot have made it before the frame that first shows it looks.
        std::string leaves;
        for (int i = 0; i < 4000; ++i) {
            leaves += fmt::format("<circle cx='{}' cy='{}' r='30' fill='#2a6' fill-opacity='0.3'/>", i % 100, i / 40);
        }
        WriteAsset("Art/tree.svg", "<svg viewBox='0 0 100 100'>" + leaves + "</svg>");
    }

    /// The batches of a frame that shows that sprite from that atlas.
    int Batches(AtlasKind atlas, const char* sprite, bool whole = false) {
        DrawList list;
        list.Reset(1);
        list.UseAtlas(atlas);
        list.AddSprite(Sprite::Load(sprite), Affine::Scale(0.5f));
        painter.Prepare(list, kTarget, whole);
        return painter.DrawCalls();
    }

    Surface screen;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
};

TEST_F(PainterTest, WhatOfTheLandIsNewComesFromTheBackgroundButAWholeFrameAndTheInterfaceWaitForIt) {
    EXPECT_EQ(Batches(AtlasKind::World, "Art/tree"), 0);
    EXPECT_TRUE(painter.LeftOut());
    int frames = 1;
    for (; painter.IsWaiting() && frames < 2000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Batches(AtlasKind::World, "Art/tree");
    }
    EXPECT_EQ(Batches(AtlasKind::World, "Art/tree"), 1) << "after " << frames << " frames";
    EXPECT_FALSE(painter.LeftOut());

    EXPECT_EQ(Batches(AtlasKind::World, "Art/rock", true), 1);
    EXPECT_FALSE(painter.LeftOut());
    EXPECT_EQ(Batches(AtlasKind::Interface, "Art/icon"), 1);
    EXPECT_FALSE(painter.LeftOut());
}

// A panel that opens shows many pictures for the first time, each so large that it has a texture of its own.
TEST_F(PainterTest, AllTheNewPicturesOfTheInterfaceAreMadeForTheFrameThatFirstShowsThem) {
    DrawList list;
    list.Reset(1);
    list.UseAtlas(AtlasKind::Interface);
    for (int i = 0; i < 5; ++i) {
        const std::string name = fmt::format("Art/panel{}", i);
        WriteAsset(name + ".svg", fmt::format("<svg viewBox='0 0 1200 1200'><rect width='1200' height='{}' "
                                              "fill='#4a2'/></svg>",
                                              1200 - i));
        list.AddSprite(Sprite::Load(name), Affine::Move(Vec2(static_cast<float>(i))));
    }
    painter.Prepare(list, kTarget);
    EXPECT_EQ(painter.DrawCalls(), 5);
    EXPECT_FALSE(painter.LeftOut());
}

}  // namespace

/// A page that grows onto a taller texture takes no memory beside it once the frame is prepared: in a window, that
/// frame is shown and measured before the next begins.
TEST_F(PainterTest, APageThatGrewIsFreedWithTheFrameThatMadeItGrow) {
    if (!kHeapFiguresTell) GTEST_SKIP() << "the heap's figures do not tell what is held";
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const auto held = [] { return mallinfo2().hblkhd; };
    const size_t before = held();
    DrawList list;
    list.Reset(1);
    list.UseAtlas(AtlasKind::World);
    for (int i = 0; i < 8; ++i) {
        const std::string name = fmt::format("Art/stone{}", i);
        WriteAsset(
            name + ".svg",
            fmt::format("<svg viewBox='0 0 100 100'><rect width='100' height='{}' fill='#4a2'/></svg>", 100 - i));
        list.AddSprite(Sprite::Load(name), Affine::Scale(12));
        painter.Prepare(list, kTarget, true);
        const size_t grown = held();
        painter.Prepare(list, kTarget, true);
        EXPECT_EQ(held(), grown) << "after stone " << i;
    }
    // Pages in memory of their own, which the C library gives back when they go.
    EXPECT_GT(held() - before, size_t{2} << 20);
}
