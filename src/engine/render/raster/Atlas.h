#pragma once

#include <optional>
#include <vector>

#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// Where a rasterised picture lies. Without a texture there is nothing to draw.
struct Region {
    SDL_Texture* texture = nullptr;
    Rect covers;         ///< In the picture's own units.
    Rect uv;             ///< At the two corners of `covers`, so its y runs backwards.
    bool paged = false;  ///< The texture is a page of an atlas.
    Bitmap::Corners clearCorners{};
};

/// A filtered, blended RGBA texture.
Texture CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);

/// Packs bitmaps on square pages, each as high up as it fits, and adds a page when none has room.
class Atlas {
public:
    /// Every page is white here, so plain shapes can join any batch.
    static constexpr Vec2 kWhiteTexel{0, 0};

    Atlas(SDL_Renderer& renderer, int side) : renderer(&renderer), side(side) {}

    /// False for a picture so large that it should have a texture of its own.
    bool Takes(const Bitmap& bitmap) const;
    /// The largest scale at which it takes a picture of this size.
    float LargestScaleOf(Vec2 size) const;
    Region Add(const Bitmap& bitmap);
    /// The area of its bitmaps, in pages.
    float Fullness() const;

private:
    struct Page {
        Texture texture;
        std::vector<int> filled;  ///< How far down each strip of a few pixels' width is in use.
    };

    /// Takes room on a page for a bitmap of this size, and gives its top left.
    std::optional<glm::ivec2> Reserve(Page& page, int width, int height) const;
    void AddPage();

    SDL_Renderer* renderer;
    int side;
    std::vector<Page> pages;
    size_t usedPixels = 0;
};

}  // namespace engine
