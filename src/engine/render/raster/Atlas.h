#pragma once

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
};

/// A filtered, blended RGBA texture.
Texture CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);

/// Packs bitmaps in rows on square pages, and adds a page when none has room.
class Atlas {
public:
    /// Every page is white here, so plain shapes can join any batch.
    static constexpr Vec2 kWhiteTexel{0, 0};

    Atlas(SDL_Renderer& renderer, int side) : renderer(&renderer), side(side) {}

    /// False for a picture so large that it should have a texture of its own.
    bool Takes(const Bitmap& bitmap) const;
    Region Add(const Bitmap& bitmap);
    /// In pages: 1.5 is one and a half.
    float Fullness() const;

private:
    struct Row {
        size_t page;
        int top, height;
        int usedWidth = 0;
    };

    Row& RowFor(int width, int height);
    void AddPage();

    SDL_Renderer* renderer;
    int side;
    std::vector<Texture> pages;
    std::vector<Row> rows;
    int usedHeight = 0;  ///< Of the last page.
};

}  // namespace engine
