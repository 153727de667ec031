#pragma once

#include <future>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/raster/Atlas.h"

namespace engine {

/// Sprites and glyphs, rasterised when first asked for at about the size they are shown. A Region stays valid until
/// the next BeginFrame or EndScene.
class PictureCache {
public:
    /// A sprite is rasterised at no more than `largestZoom` times its natural size, and stretched beyond that.
    PictureCache(SDL_Renderer& renderer, int pageSide, float largestZoom);

    Region Find(const DrawList::SpriteSource& source);
    Region Find(const Glyph& glyph);
    /// Begins to rasterise a large sprite on another thread, so that the frame that first shows it is not late.
    void Expect(const DrawList::SpriteSource& source);

    /// Gives memory back if too much is held.
    void BeginFrame();
    /// Makes room for the next scene's pictures.
    void EndScene();

private:
    struct Raster {
        float scale = 0;
        Region region;
        Texture own;  ///< Of a picture too large for the atlas.
        size_t ownBytes = 0;
        int lastFrame = 0;
    };

    /// In pixels to the picture unit.
    struct Scales {
        float shown, toRasterise;
    };
    using BitmapKey = std::pair<const SpriteData*, float>;

    Scales ScalesOf(const DrawList::SpriteSource& source) const;
    /// The nearest to that scale, if one is near enough.
    Raster* FindRaster(const SpriteData& sprite, float scale);
    Raster Rasterise(const SpriteData& sprite, float scale);
    void DropLargeUnusedSince(int firstKeptFrame);
    void Clear();

    SDL_Renderer* renderer;
    int pageSide;
    float largestZoom;
    Atlas atlas;
    std::unordered_map<const SpriteData*, std::vector<Raster>> sprites;
    std::map<Glyph, Region> glyphs;
    std::map<BitmapKey, std::future<Bitmap>> expected;
    size_t largeBytes = 0;
    int frame = 0, clearedInFrame = 0;
};

}  // namespace engine
