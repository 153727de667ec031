#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/DrawList.h"
#include "engine/render/raster/Display.h"
#include "engine/render/raster/Painter.h"
#include "support/HeapFigures.h"

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{1024, 768};
constexpr int kPixelBytes = 4;
constexpr double kPictureBytes = kWindow.x * kWindow.y * kPixelBytes;

/// A land of one colour with a hut on it, and the night over it, if any: two triangles side by side.
DrawList Frame(Color ground, std::optional<float> darkness) {
    DrawList list;
    list.Reset(1);
    list.UseAtlas(AtlasKind::Ground);
    list.AddRect({Vec2(0), Vec2(kWindow)}, Affine(), ground);
    list.AnchorGround(Vec2(0));
    list.UseAtlas(AtlasKind::World);
    list.AddRect({Vec2(200, 100), Vec2(500, 400)}, Affine(), Color{0.8f, 0.3f, 0.2f, 1});
    if (darkness) {
        list.BeginOverlay();
        const Color night{0.02f, 0.03f, 0.15f, *darkness};
        const Vec2 far(kWindow);
        list.AddPolygon(std::array{DrawVertex{{0, 0}, night}, DrawVertex{{far.x, 0}, night}, DrawVertex{far, night}});
        list.AddPolygon(std::array{DrawVertex{{0, 0}, night}, DrawVertex{far, night}, DrawVertex{{0, far.y}, night}});
        list.EndOverlay();
    }
    return list;
}

/// Paints frames of the list, enough for the painter to keep the ground with the night over it, and reads what the
/// window shows into `shown`, if given.
void Show(SDL_Renderer& renderer, Painter& painter, const DrawList& list, std::vector<Uint8>* shown = nullptr) {
    for (int frame = 0; frame < 10; ++frame) {
        painter.Prepare(list, kWindow);
        painter.Paint(kBlack);
        SDL_RenderPresent(&renderer);
    }
    painter.Prepare(list, kWindow);
    painter.Paint(kBlack);
    if (shown) {
        const SDL_Rect all{0, 0, kWindow.x, kWindow.y};
        EXPECT_EQ(
            SDL_RenderReadPixels(&renderer, &all, SDL_PIXELFORMAT_ARGB8888, shown->data(), kWindow.x * kPixelBytes), 0);
    }
    SDL_RenderPresent(&renderer);
}

/// The night's pictures are the window's size, and the software GL gives back one that is freed only once it reuses
/// the work that drew with it, often long after: those of a night freed at dawn would often still be there when the
/// next night makes its own. So a night that comes back paints onto the pictures of the last, and shows what a painter
/// that never saw the last night shows, though the ground under it changed meanwhile. In a real window, as the game
/// draws: CTest runs it under Xvfb too.
TEST(OverlayPictureTest, ANightThatComesBackPaintsOntoThePicturesOfTheLast) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "it needs a real window";
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Display display(ScreenOptions{.mode = ScreenOptions::Mode::Window, .width = kWindow.x, .height = kWindow.y});
    SDL_Renderer& renderer = display.Target();
    const Color dusk{0.3f, 0.45f, 0.2f, 1}, noon{0.4f, 0.6f, 0.25f, 1};
    const auto held = [] { return static_cast<double>(mallinfo2().hblkhd); };

    // Of their own memory, which is held all along.
    std::vector<Uint8> again(static_cast<size_t>(kPictureBytes)), fresh(again.size());
    {
        Painter painter(renderer, 1, false);
        Show(renderer, painter, Frame(dusk, std::nullopt));
        const double byDay = held();
        Show(renderer, painter, Frame(dusk, 0.6f));
        const double atNight = held();
        if (kHeapFiguresTell) ASSERT_GE(atNight - byDay, kPictureBytes);
        Show(renderer, painter, Frame(noon, std::nullopt));
        if (kHeapFiguresTell) EXPECT_LT(std::abs(held() - atNight), kPictureBytes / 2);
        Show(renderer, painter, Frame(noon, 0.6f), &again);
        if (kHeapFiguresTell) EXPECT_LT(std::abs(held() - atNight), kPictureBytes / 2);
    }
    {
        Painter painter(renderer, 1, false);
        Show(renderer, painter, Frame(noon, 0.6f), &fresh);
    }
    EXPECT_TRUE(again == fresh);
}

}  // namespace
}  // namespace engine
