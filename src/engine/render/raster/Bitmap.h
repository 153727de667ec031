#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory, top row first, with straight alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    /// For the bottom left, bottom right, top left and top right: how far along the two sides, as a share of each,
    /// a triangle of clear pixels reaches.
    using Corners = std::array<float, 4>;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
    Rect covers;  ///< The part of its picture that it shows, in the picture's own units with y up.

    static Bitmap FromSurface(SDL_Surface& surface, const Rect& covers);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsEmpty() const { return pixels.empty(); }
    bool IsOpaque() const {
        return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    }

    /// Cut down to what is not clear, and one pixel more. Empty if all is clear.
    Bitmap Trimmed() const;
    Corners ClearCorners() const;
    Bitmap WithClearMargin() const;
    /// With its edge pixels repeated once all round, so that filtering never reaches a neighbour in the atlas.
    Bitmap WithGutter() const;
    /// Gives clear pixels the colour of the ink beside them. Filtering would otherwise mix in their black.
    void BleedColors();
};

}  // namespace engine
