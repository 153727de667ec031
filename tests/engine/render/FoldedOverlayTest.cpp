#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Display.h"
#include "engine/render/raster/FoldedOverlay.h"
#include "support/HeapFigures.h"

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{160, 120};
constexpr int kPixelBytes = 4;

Texture Filled(SDL_Renderer& renderer, SDL_Color color) {
    Texture texture = CreateTexture(renderer, 8, 8, SDL_TEXTUREACCESS_STATIC);
    std::vector<Uint8> pixels;
    // As `SDL_PIXELFORMAT_ARGB8888` lies in memory.
    for (int i = 0; i < 64; ++i) pixels.insert(pixels.end(), {color.b, color.g, color.r, color.a});
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 8 * kPixelBytes);
    return texture;
}

void AddQuad(Batches& batches, SDL_Texture* texture, SDL_Rect at, SDL_Color color, bool isOpaque) {
    batches.batches.push_back({texture, !texture, batches.vertices.size(), batches.indices.size(), isOpaque});
    for (const glm::ivec2 side : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1)}) {
        batches.vertices.push_back(
            {{static_cast<float>(at.x + side.x * at.w), static_cast<float>(at.y + side.y * at.h)},
             color,
             {static_cast<float>(side.x), static_cast<float>(side.y)}});
    }
    batches.indices.insert(batches.indices.end(), {0, 1, 2, 0, 2, 3});
}

std::vector<Uint8> Shown(SDL_Renderer& renderer) {
    std::vector<Uint8> shown(static_cast<size_t>(kWindow.x * kWindow.y * kPixelBytes));
    const SDL_Rect all{0, 0, kWindow.x, kWindow.y};
    EXPECT_EQ(SDL_RenderReadPixels(&renderer, &all, SDL_PIXELFORMAT_ARGB8888, shown.data(), kWindow.x * kPixelBytes),
              0);
    return shown;
}

/// Over a picture with the overlay blended over it already, what is drawn with the overlay folded in looks as if the
/// overlay were blended over both; and the fold works behind the renderer's back, so what it draws after comes out as
/// ever, with its texture and blending.
TEST(FoldedOverlayTest, ShowsTheOverlayBlendedOverAndLeavesTheRendererAsItWas) {
    Display display(ScreenOptions{.width = kWindow.x, .height = kWindow.y});
    SDL_Renderer& renderer = display.Target();
    const auto fold = FoldedOverlay::Make(renderer);
    if (!fold) GTEST_SKIP() << "this GL cannot fold an overlay in";

    // Blue and half clear on the left, clear on the right, with its colours multiplied by their alpha.
    const Texture overlay = CreateTexture(renderer, kWindow.x, kWindow.y, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(&renderer, overlay.get());
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderClear(&renderer);
    SDL_SetRenderDrawColor(&renderer, 10, 30, 90, 128);
    const SDL_Rect left{0, 0, kWindow.x / 2, kWindow.y};
    SDL_RenderFillRect(&renderer, &left);
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(overlay.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(overlay.get(), SDL_ScaleModeNearest);

    // Opaque, translucent, and plain, each across both halves.
    const Texture red = Filled(renderer, {255, 0, 0, 255}), soft = Filled(renderer, {250, 200, 40, 100});
    Batches between;
    AddQuad(between, red.get(), {20, 10, 100, 30}, {255, 255, 255, 255}, true);
    AddQuad(between, soft.get(), {30, 30, 110, 40}, {255, 255, 255, 200}, false);
    AddQuad(between, nullptr, {10, 60, 130, 30}, {40, 220, 90, 150}, false);
    const SDL_Rect after{60, 95, 60, 20};

    SDL_SetRenderDrawColor(&renderer, 90, 120, 60, 255);
    SDL_RenderClear(&renderer);
    between.Draw(renderer);
    SDL_RenderCopy(&renderer, overlay.get(), nullptr, nullptr);
    SDL_RenderCopy(&renderer, soft.get(), nullptr, &after);
    const std::vector<Uint8> blendedOver = Shown(renderer);

    SDL_RenderClear(&renderer);
    SDL_RenderCopy(&renderer, overlay.get(), nullptr, nullptr);
    fold->Draw(between, 0, between.batches.size(), *overlay, kWindow);
    SDL_RenderCopy(&renderer, soft.get(), nullptr, &after);
    const std::vector<Uint8> folded = Shown(renderer);

    int mostApart = 0;
    for (size_t i = 0; i < folded.size(); ++i) mostApart = std::max(mostApart, std::abs(folded[i] - blendedOver[i]));
    EXPECT_LE(mostApart, 2);
}

/// A picture of the window's size, as the night's are, lies in memory of its own, which the C library gives back when
/// it goes. In a real window, as the game draws: CTest runs it under Xvfb too.
TEST(FoldedOverlayTest, APictureThatWasATargetGivesItsMemoryBack) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "it needs a real window";
    if (!kHeapFiguresTell) GTEST_SKIP() << "the heap's figures do not tell what is held";
    constexpr glm::ivec2 kLarge{1024, 768};
    constexpr double kPictureBytes = kLarge.x * kLarge.y * kPixelBytes;
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Display display(ScreenOptions{.mode = ScreenOptions::Mode::Window, .width = kLarge.x, .height = kLarge.y});
    SDL_Renderer& renderer = display.Target();
    const Texture other = Filled(renderer, {255, 0, 0, 255});
    const auto held = [] { return static_cast<double>(mallinfo2().hblkhd); };
    SDL_RenderCopy(&renderer, other.get(), nullptr, nullptr);
    SDL_RenderPresent(&renderer);
    const double before = held();
    Texture picture = CreateTexture(renderer, kLarge.x, kLarge.y, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(&renderer, picture.get());
    SDL_RenderClear(&renderer);
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderCopy(&renderer, picture.get(), nullptr, nullptr);
    SDL_RenderPresent(&renderer);
    ASSERT_GE(held() - before, kPictureBytes);

    DestroyTarget(renderer, picture);
    // The GL lets go of what it drew with and into in the frames that follow.
    for (int frame = 0; frame < 3; ++frame) {
        SDL_RenderCopy(&renderer, other.get(), nullptr, nullptr);
        SDL_RenderPresent(&renderer);
    }
    EXPECT_FALSE(picture);
    EXPECT_LT(held() - before, kPictureBytes);
}

}  // namespace
}  // namespace engine
