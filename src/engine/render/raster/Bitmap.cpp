/*
 * Turns SDL surfaces into bitmaps and readies them for filtered drawing by cutting them down,
 * widening them by a border or spreading colour into pixels with little or no ink. Cutting and
 * widening both start from a clear bitmap over a window of pixels, into which rows are then
 * copied. The covered rectangle follows that window, so the picture stays in place. Pixel rows run
 * down while the covered units run up, so y is flipped between them.
 */
#include "engine/render/raster/Bitmap.h"

#include <algorithm>

#include "engine/render/raster/Sdl.h"

namespace engine {
namespace {

using Point = glm::ivec2;

/// A clear bitmap for the pixels of `whole` from `first` up to `end`, which may lie outside it.
Bitmap Window(const Bitmap& whole, Point first, Point end) {
    // A 4 by 2 bitmap that covers (0, 0) to (8, 4) has pixels of 2 by 2 units. Its window from
    // (-1, -1) to (5, 3) is 6 by 4 pixels and covers (-2, -2) to (10, 6).
    const Vec2 pixel = whole.covers.Size() / Vec2(whole.width, whole.height);
    const Vec2 topLeft(whole.covers.min.x, whole.covers.max.y);
    const Point size = end - first;
    return {size.x,
            size.y,
            std::vector<Bitmap::Pixel>(static_cast<size_t>(size.x) * size.y),
            {topLeft + pixel * Vec2(first.x, -end.y), topLeft + pixel * Vec2(end.x, -first.y)}};
}

/// From the first pixel that is not clear to just after the last.
std::pair<int, int> InkOfRow(const Bitmap& bitmap, int y) {
    // In a clear row `left` runs up to the width and the second loop never starts, so both ends
    // are equal; callers take that as no ink.
    int left = 0, right = bitmap.width;
    while (left < right && bitmap.At(left, y).a == 0) ++left;
    while (left < right && bitmap.At(right - 1, y).a == 0) --right;
    return {left, right};
}

}  // namespace

Bitmap Bitmap::FromSurface(SDL_Surface& surface, const Rect& covers) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) ThrowSdlError("cannot convert a picture");
        return FromSurface(*converted, covers);
    }
    Bitmap bitmap{surface.w, surface.h, std::vector<Pixel>(static_cast<size_t>(surface.w) * surface.h), covers};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch counts bytes and may include padding after a row, so it, and not the width,
        // leads to the next one.
        const Pixel* row = static_cast<const Pixel*>(surface.pixels) + y * surface.pitch / sizeof(Pixel);
        std::copy_n(row, bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

Bitmap Bitmap::Trimmed() const {
    // Both start at the opposite extreme, so the first row with ink sets them. `end.x` stays 0
    // only if no row has any.
    Point first(width, height), end(0);
    for (int y = 0; y < height; ++y) {
        const auto [left, right] = InkOfRow(*this, y);
        if (left == right) continue;
        first = glm::min(first, Point(left, y));
        end = glm::max(end, Point(right, y + 1));
    }
    if (end.x == 0) return {};

    // The extra pixel stops at the edges: ink in columns 3 to 5 and rows 0 to 4 of a 10 by 10
    // bitmap keeps columns 2 to 6 and rows 0 to 5.
    first = glm::max(first - 1, Point(0));
    Bitmap part = Window(*this, first, glm::min(end + 1, Point(width, height)));
    for (int y = 0; y < part.height; ++y) std::copy_n(&At(first.x, first.y + y), part.width, &part.At(0, y));
    return part;
}

Bitmap::Corners Bitmap::ClearCorners() const {
    // Each corner keeps the smallest sum of the two shares over the ink, at most 1. With a lone
    // inked pixel at column 4 of the bottom row, 10 by 10, the bottom left gets 0.3 - 0.1 = 0.2.
    // Ink right in a corner makes its value negative.
    Corners corners{1, 1, 1, 1};
    for (int y = 0; y < height; ++y) {
        const auto [left, right] = InkOfRow(*this, y);
        if (left == right) continue;
        // Less one pixel, into which filtering spreads the ink.
        const auto share = [](int pixels, int side) {
            return static_cast<float>(pixels - 1) / static_cast<float>(side);
        };
        const std::array across{share(left, width), share(width - right, width)};
        const std::array up{share(height - 1 - y, height), share(y, height)};
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = std::min(corners[i], across[i % 2] + up[i / 2]);
    }
    return corners;
}

Bitmap Bitmap::WithClearMargin() const {
    if (IsEmpty()) return {};
    Bitmap wider = Window(*this, Point(-1), Point(width, height) + 1);
    for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, &wider.At(1, y + 1));
    return wider;
}

Bitmap Bitmap::WithGutter() const {
    Bitmap wider = WithClearMargin();
    // The sides come first, so that the whole rows copied afterwards fill the four corners too.
    for (int y = 1; y <= height; ++y) {
        wider.At(0, y) = wider.At(1, y);
        wider.At(width + 1, y) = wider.At(width, y);
    }
    std::copy_n(&wider.At(0, 1), wider.width, &wider.At(0, 0));
    std::copy_n(&wider.At(0, height), wider.width, &wider.At(0, height + 1));
    return wider;
}

void Bitmap::BleedColors() {
    // The rasteriser's faintest pixels have their colour rounded off badly, which a stretched picture would show.
    constexpr std::uint8_t kFaint = 24;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = At(x, y);
            // Colour is taken only from pixels at or above the limit, which this pass never
            // changes, so the order of the pixels does not matter.
            if (pixel.a == 0 || pixel.a >= kFaint) continue;
            for (const glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const glm::ivec2 next = glm::ivec2(x, y) + step;
                if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height) continue;
                if (const Pixel& ink = At(next.x, next.y); ink.a >= kFaint) {
                    pixel = {ink.r, ink.g, ink.b, pixel.a};
                    break;
                }
            }
        }
    }
    // The alpha stays 0, so a pixel filled here still counts as clear and passes its colour no
    // further.
    const auto bleed = [](const Pixel& ink, Pixel& clear) { clear = {ink.r, ink.g, ink.b, 0}; };
    const auto bleedBetween = [&](Pixel& one, Pixel& other) {
        if ((one.a == 0) == (other.a == 0)) return;
        one.a == 0 ? bleed(other, one) : bleed(one, other);
    };
    for (int y = 0; y + 1 < height; ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            Pixel *upper = &At(x, y), *lower = &At(x, y + 1);
            // Filtering reads blocks of two by two, so every pair within one matters.
            const int inked = (upper[0].a > 0) + (upper[1].a > 0) + (lower[0].a > 0) + (lower[1].a > 0);
            if (inked == 0 || inked == 4) continue;
            // Diagonals go first, so that within a block a direct neighbour's colour replaces
            // theirs.
            bleedBetween(upper[0], lower[1]);
            bleedBetween(upper[1], lower[0]);
            for (const int side : {0, 1}) bleedBetween(upper[side], lower[side]);
            for (Pixel* row : {upper, lower}) bleedBetween(row[0], row[1]);
        }
    }
}

}  // namespace engine
