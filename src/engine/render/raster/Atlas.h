#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// Where a rasterised picture lies. Without a texture there is nothing to draw.
struct Region {
    SDL_Texture* texture = nullptr;
    Rect covers;          ///< In the picture's own units.
    Rect uv;              ///< At the two corners of `covers`, so its y runs backwards.
    bool paged = false;   ///< The texture is a page of an atlas.
    bool opaque = false;  ///< Every pixel of the texture is.
    Bitmap::Corners clearCorners{};
};

/// A filtered, blended RGBA texture.
Texture CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);
/// Destroys a texture that has been a target. The renderer keeps the last one of a size attached to a framebuffer for
/// that size, and so in memory, until another of its size takes its place; this one is taken off first.
void DestroyTarget(SDL_Renderer& renderer, Texture& texture);

/// A target at least as wide as a page, through which pages are read back where the GL cannot copy them within
/// itself, which the atlases of one renderer may share. It is made the first time that it is needed: where the GL
/// copies pages, it never is, and its memory is spared.
class Band {
public:
    Band(SDL_Renderer& renderer, int width, int rows) : renderer(&renderer), width(width), rows(rows) {}

    SDL_Texture& Target();

private:
    SDL_Renderer* renderer;
    int width, rows;
    Texture texture;
};

/// Packs bitmaps on pages of one width, each as high up as it fits, and adds a page when none has room. A page is
/// only as tall as what it holds, since its memory is taken whether it is used or not: it grows in steps up to a
/// square, each time onto a taller texture that takes over the pixels of the old. Those are copied within the GL,
/// since reading them back stalls a frame. Not by drawing through the renderer, which keeps a texture that has been a
/// target alive as long as no other of its size takes its place; where the GL cannot, they are read back through a
/// band of a few rows.
class Atlas {
public:
    /// Every page is white here, so plain shapes can join any batch.
    static constexpr Vec2 kWhiteTexel{0, 0};
    /// A page starts as high as its width over this, and grows by as much.
    static constexpr int kGrowthSteps = 16;

    /// A page that has grown: what lay on `from` lies on `to`, as many pixels down.
    struct Move {
        SDL_Texture* from;
        SDL_Texture* to;
        float heightShare;  ///< The old height against the new.

        /// Puts a region of the old texture onto the new one, and leaves any other as it is.
        void Follow(Region& region) const;
    };

    /// A rectangle of one texture that is copied onto another.
    struct Piece {
        SDL_Texture* to;
        SDL_Rect from;
        SDL_Point at;
    };

    Atlas(SDL_Renderer& renderer, int side, Band& band) : renderer(&renderer), band(&band), side(side) {}

    /// False for a picture so large that it should have a texture of its own.
    bool Takes(const Bitmap& bitmap) const;
    /// The largest scale at which it takes a picture of this size.
    float LargestScaleOf(Vec2 size) const;
    /// The new region is on the page as it is now; the owner follows `TakeMoves` with those given before.
    Region Add(const Bitmap& bitmap);
    /// The pages that have grown since the last call, in order.
    std::vector<Move> TakeMoves() { return std::exchange(moves, {}); }
    /// Frees the textures that pages have grown out of. Regions on them that were not followed are then void. True
    /// if there were any.
    bool FreeOutgrown() { return !std::exchange(outgrown, {}).empty(); }
    /// Lays these regions afresh on new pages, each a step taller than what it holds, copies their pixels there and
    /// frees the old pages, if that saves a quarter of the memory and at least two steps of a page's growth. Regions
    /// left on the old pages are then void. False, with nothing changed, if it would not save that much.
    bool KeepOnly(std::span<Region* const> kept);
    /// The area of its bitmaps, in square pages.
    float Fullness() const;
    /// The memory of its textures.
    size_t Bytes() const;

private:
    struct Page {
        Texture texture;
        int height;
        std::vector<int> filled;  ///< How far down each strip of a few pixels' width is in use.
        /// Room left under bitmaps that lie lower than their neighbours: its top left, then its size.
        std::vector<glm::ivec4> holes;
    };

    /// Takes room on a page for a bitmap of this size, and gives its top left.
    std::optional<glm::ivec2> Reserve(Page& page, int width, int height) const;
    /// The same in the hole that it fills best.
    static std::optional<glm::ivec2> FillHole(Page& page, int width, int height);
    void AddPage();
    /// Makes the page at least this tall.
    void Grow(Page& page, int height);
    /// The height that a page that holds so much grows to.
    int HeightFor(int height) const;
    /// Where the pixels of a region on one of the pages lie, with the gutter around them; none if it is on none.
    std::optional<SDL_Rect> PlaceOf(const Region& region) const;
    void CopyRows(SDL_Texture& from, int rows, SDL_Texture& to);
    void Copy(SDL_Texture& from, std::span<const Piece> pieces);

    SDL_Renderer* renderer;
    Band* band;
    int side;
    std::vector<Page> pages;
    std::vector<Move> moves;
    std::vector<Texture> outgrown;  ///< Until what the frame draws from them has followed them.
    size_t usedPixels = 0;
};

}  // namespace engine
