#include <gtest/gtest.h>

#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Display.h"
#include "engine/render/raster/WindowCopy.h"

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{160, 120};
constexpr int kPixelBytes = 4;

/// Bytes of `WindowCopy::kFormat` that tell where they are: blue the column, green the row.
std::vector<Uint8> Pattern(glm::ivec2 size) {
    std::vector<Uint8> pixels(static_cast<size_t>(size.x * size.y * kPixelBytes));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Uint8* pixel = &pixels[static_cast<size_t>((y * size.x + x) * kPixelBytes)];
            pixel[0] = static_cast<Uint8>(x), pixel[1] = static_cast<Uint8>(y), pixel[2] = 77, pixel[3] = 255;
        }
    }
    return pixels;
}

/// The copy works behind the renderer's back, so what the renderer draws before and after it must come out as ever:
/// with its texture, its clip and where it reads from.
TEST(WindowCopyTest, PutsRectanglesOntoTheWindowAsTheyAreAndLeavesTheRendererAsItWas) {
    Display display(ScreenOptions{.width = kWindow.x, .height = kWindow.y});
    SDL_Renderer& renderer = display.Target();
    // As tall as a canvas above a bar, which the window's rows are counted past.
    auto copy = WindowCopy::Make(renderer, {kWindow.x, kWindow.y - 20});
    if (!copy) GTEST_SKIP() << "this GL cannot copy onto the window";

    const Texture red = CreateTexture(renderer, 8, 8, SDL_TEXTUREACCESS_STATIC);
    std::vector<Uint8> redPixels;
    for (int i = 0; i < 64; ++i) redPixels.insert(redPixels.end(), {255, 0, 0, 255});
    SDL_UpdateTexture(red.get(), nullptr, redPixels.data(), 8 * kPixelBytes);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 255, 255);
    SDL_RenderClear(&renderer);
    const SDL_Rect clip{0, 0, kWindow.x, 50}, before{0, 0, 10, 10}, after{100, 40, 20, 20};
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_RenderCopy(&renderer, red.get(), nullptr, &before);

    const std::vector<Uint8> pattern = Pattern(kWindow);
    const SDL_Rect rectangles[] = {{20, 5, 30, 70}, {60, 90, 40, 10}};
    for (const SDL_Rect& rect : rectangles) {
        copy->Update(rect, &pattern[static_cast<size_t>((rect.y * kWindow.x + rect.x) * kPixelBytes)],
                     kWindow.x * kPixelBytes);
    }
    copy->Show(rectangles);
    SDL_RenderCopy(&renderer, red.get(), nullptr, &after);

    std::vector<Uint8> shown(pattern.size());
    const SDL_Rect all{0, 0, kWindow.x, kWindow.y};
    ASSERT_EQ(SDL_RenderReadPixels(&renderer, &all, WindowCopy::kFormat, shown.data(), kWindow.x * kPixelBytes), 0);
    const auto expected = [&](int x, int y) -> std::array<Uint8, 3> {
        const SDL_Point at{x, y};
        for (const SDL_Rect& rect : rectangles) {
            // Copied whole, whatever the clip.
            if (SDL_PointInRect(&at, &rect)) return {Uint8(x), Uint8(y), 77};
        }
        for (const SDL_Rect& rect : {before, after}) {
            const bool isDrawn = SDL_PointInRect(&at, &rect) && y < clip.h;
            if (isDrawn) return {0, 0, 255};
        }
        return {255, 0, 0};
    };
    int wrong = 0;
    for (int y = 0; y < kWindow.y; ++y) {
        for (int x = 0; x < kWindow.x; ++x) {
            const Uint8* pixel = &shown[static_cast<size_t>((y * kWindow.x + x) * kPixelBytes)];
            const std::array<Uint8, 3> wanted = expected(x, y);
            if (!std::equal(wanted.begin(), wanted.end(), pixel) && wrong++ < 5) {
                ADD_FAILURE() << "at " << x << ", " << y << ": " << int(pixel[0]) << " " << int(pixel[1]) << " "
                              << int(pixel[2]) << ", not " << int(wanted[0]) << " " << int(wanted[1]) << " "
                              << int(wanted[2]);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

/// A fade's pictures are read straight from the window: into a rectangle of a larger picture, top row first, the same
/// bytes as the renderer reads, whose own reading still works after.
TEST(WindowCopyTest, ReadsWhatTheWindowShowsAsTheRendererDoes) {
    Display display(ScreenOptions{.width = kWindow.x, .height = kWindow.y});
    SDL_Renderer& renderer = display.Target();
    auto copy = WindowCopy::Make(renderer, kWindow);
    if (!copy) GTEST_SKIP() << "this GL cannot copy onto the window";
    const std::vector<Uint8> pattern = Pattern(kWindow);
    const SDL_Rect all{0, 0, kWindow.x, kWindow.y}, part{30, 10, 50, 70};
    copy->Update(all, pattern.data(), kWindow.x * kPixelBytes);
    copy->Show(std::span(&all, 1));

    const int pitch = kWindow.x * kPixelBytes;
    std::vector<Uint8> read(pattern.size()), rendererRead(pattern.size());
    const size_t at = static_cast<size_t>((part.y * kWindow.x + part.x) * kPixelBytes);
    ASSERT_TRUE(copy->Read(part, &read[at], pitch));
    ASSERT_EQ(SDL_RenderReadPixels(&renderer, &part, WindowCopy::kFormat, &rendererRead[at], pitch), 0);
    for (int y = part.y; y < part.y + part.h; ++y) {
        const size_t row = static_cast<size_t>((y * kWindow.x + part.x) * kPixelBytes);
        const auto bytes = static_cast<std::ptrdiff_t>(part.w * kPixelBytes);
        ASSERT_TRUE(std::equal(&read[row], &read[row] + bytes, &pattern[row])) << "row " << y;
        ASSERT_TRUE(std::equal(&read[row], &read[row] + bytes, &rendererRead[row])) << "row " << y;
    }
    EXPECT_EQ(read[at - 1], 0) << "it wrote before the rectangle";
}

}  // namespace
}  // namespace engine
