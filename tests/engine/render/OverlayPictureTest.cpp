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
constexpr Color kDusk{0.3f, 0.45f, 0.2f, 1};

/// A land of one colour with a hut on it, and the night over it, if any: two triangles side by side.
DrawList Frame(Color ground, std::optional<float> darkness, Vec2 groundAnchor = Vec2(0)) {
    DrawList list;
    list.Reset(1);
    list.UseAtlas(AtlasKind::Ground);
    list.AddRect({Vec2(0), Vec2(kWindow)}, Affine(), ground);
    list.AnchorGround(groundAnchor);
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

/// The night's triangles of the list, as the painter gives them to the renderer.
std::vector<SDL_Vertex> NightOf(const DrawList& list) {
    std::vector<SDL_Vertex> corners;
    const auto [from, to] = *list.Overlay();
    for (size_t shape = from; shape < to; ++shape) {
        for (const DrawVertex& corner : list.VerticesOf(list.Shapes()[shape])) {
            corners.push_back({{corner.position.x, kWindow.y - corner.position.y}, ToBytes(corner.color), {0, 0}});
        }
    }
    return corners;
}

std::vector<Uint8> Shown(SDL_Renderer& renderer) {
    std::vector<Uint8> shown(static_cast<size_t>(kPictureBytes));
    const SDL_Rect all{0, 0, kWindow.x, kWindow.y};
    EXPECT_EQ(SDL_RenderReadPixels(&renderer, &all, SDL_PIXELFORMAT_RGBA32, shown.data(), kWindow.x * kPixelBytes), 0);
    return shown;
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
    if (shown) *shown = Shown(renderer);
    SDL_RenderPresent(&renderer);
}

/// Paints frames whose view moves, each a few pixels from the last, and reads what the last shows into `shown`, if
/// given.
void Walk(SDL_Renderer& renderer, Painter& painter, std::optional<float> darkness, int frames,
          std::vector<Uint8>* shown = nullptr) {
    for (int frame = 0; frame < frames; ++frame) {
        painter.Prepare(Frame(kDusk, darkness, Vec2(static_cast<float>(frame % 2) * 8, 0)), kWindow);
        painter.Paint(kBlack);
        if (shown && frame + 1 == frames) *shown = Shown(renderer);
        SDL_RenderPresent(&renderer);
    }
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

/// While the view moves, the ground with the night over it cannot be kept, and the night holds one picture of the
/// window's size, not two; it keeps the ground once the view stands still, and lets go of it once it has moved on
/// for a while. Each shows the night's triangles as painting them as they are and blending that over the frame would,
/// to the byte.
TEST(OverlayPictureTest, ANightWhoseViewMovesHoldsOnePicture) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "it needs a real window";
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Display display(ScreenOptions{.mode = ScreenOptions::Mode::Window, .width = kWindow.x, .height = kWindow.y});
    SDL_Renderer& renderer = display.Target();
    const auto held = [] { return static_cast<double>(mallinfo2().hblkhd); };

    // Reading the window makes the GL keep a picture of its size now and then, so the figures are taken on a walk
    // that reads nothing, and the pictures on the same walk again, by a painter of its own.
    {
        Painter painter(renderer, 1, false);
        Walk(renderer, painter, std::nullopt, 20);
        const double heldByDay = held();
        Walk(renderer, painter, 0.6f, 20);
        if (kHeapFiguresTell) EXPECT_LT(held() - heldByDay, 1.5 * kPictureBytes);
        Show(renderer, painter, Frame(kDusk, 0.6f));
        if (kHeapFiguresTell) EXPECT_GE(held() - heldByDay, 2 * kPictureBytes);
        Walk(renderer, painter, 0.6f, 200);
        if (kHeapFiguresTell) EXPECT_LT(held() - heldByDay, 1.5 * kPictureBytes);
    }
    std::vector<Uint8> byDay, walking, still, walkedOn;
    Painter painter(renderer, 1, false);
    Walk(renderer, painter, std::nullopt, 20, &byDay);
    Walk(renderer, painter, 0.6f, 20, &walking);
    Show(renderer, painter, Frame(kDusk, 0.6f), &still);
    Walk(renderer, painter, 0.6f, 200, &walkedOn);

    // The night painted as it is into a picture of its own, and that multiplied by its alpha into another, blended
    // over the day's frame.
    const auto target = [&] { return CreateTexture(renderer, kWindow.x, kWindow.y, SDL_TEXTUREACCESS_TARGET); };
    const Texture day = target(), straight = target(), premultiplied = target();
    SDL_UpdateTexture(day.get(), nullptr, byDay.data(), kWindow.x * kPixelBytes);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(&renderer, straight.get());
    SDL_RenderClear(&renderer);
    const std::vector<SDL_Vertex> night = NightOf(Frame(kDusk, 0.6f));
    SDL_RenderGeometry(&renderer, nullptr, night.data(), static_cast<int>(night.size()), nullptr, 0);
    SDL_SetRenderTarget(&renderer, premultiplied.get());
    SDL_RenderClear(&renderer);
    SDL_SetTextureBlendMode(straight.get(), SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
                                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                                       SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD));
    SDL_RenderCopy(&renderer, straight.get(), nullptr, nullptr);
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_SetTextureBlendMode(day.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer, day.get(), nullptr, nullptr);
    SDL_SetTextureBlendMode(premultiplied.get(), PremultipliedBlending());
    SDL_RenderCopy(&renderer, premultiplied.get(), nullptr, nullptr);
    const std::vector<Uint8> blended = Shown(renderer);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    EXPECT_TRUE(walking == blended);
    EXPECT_TRUE(still == blended);
    EXPECT_TRUE(walkedOn == blended);
}

}  // namespace
}  // namespace engine
