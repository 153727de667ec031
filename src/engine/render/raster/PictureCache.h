#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Rasteriser.h"

namespace engine {

/// Sprites and glyphs, rasterised at about the size they are shown. A Region stays valid until the next BeginFrame or
/// EndScene.
class PictureCache {
public:
    struct Options {
        int pageSide;
        /// A sprite is rasterised at no more than this many times its natural size, and stretched beyond that.
        float largestZoom;
        /// Nor is it enlarged so far that it would need a texture of its own.
        bool keepsToAtlas;
        /// While the right size is being made, one that is already there is shown, so that no frame has to wait.
        bool usesStandIns;
        /// A sprite that has no stand-in is left out of a frame until the background has made it, a frame or a few
        /// later, rather than hold the frame up: a single picture may take tens of milliseconds.
        bool leavesToBackground = false;
        /// A picture that no frame has shown for this many frames, and at most twice as many, lets go of its room on
        /// the atlas, and is made again if it comes back. None keeps every picture.
        std::optional<int> framesToKeepUnused;
    };

    /// The band is the atlas's; see there.
    PictureCache(SDL_Renderer& renderer, Rasteriser& rasteriser, Band& band, Options options);

    Region Find(const DrawList::SpriteSource& source);
    Region Find(const Glyph& glyph);
    /// Adds what Find would rasterise on the spot for this sprite, with its size in pixels, for it to be made together
    /// with others beforehand.
    void AddWaitedFor(const DrawList::SpriteSource& source, std::vector<std::pair<float, Rasteriser::Job>>& jobs);
    /// Has it rasterised in the background, to serve at this zoom and somewhat smaller ones. If it is not to be shown
    /// `soon`, only settles the size, at which it is rasterised once a frame shows it: which sizes a sprite has
    /// depends on those that were there before.
    void Preload(const DrawList::SpriteSource& source, bool soon = true);
    /// Has a large picture that is about to be shown rasterised in the background, and keeps it; or, if `whateverSize`,
    /// any picture.
    void Expect(const DrawList::SpriteSource& source, bool whateverSize = false);
    /// The pages that have grown since BeginFrame, in order, so that what was drawn from them can follow.
    std::span<const Atlas::Move> MovesOfFrame() const { return movesOfFrame; }
    /// Some sprite or glyph that a frame asked for is not on its page yet.
    bool IsWaiting() const { return linedUp > 0; }
    /// Counts the times that textures have been freed, so that one which then has the same address is not taken for
    /// the old.
    int TexturesFreed() const { return texturesFreed; }
    /// Of those, the times that were told: by the moves of pages that grew, or as `DroppedOfFrame`.
    int TexturesFreedAndTold() const { return texturesTold; }
    /// The textures of large pictures freed in BeginFrame, unused in the frame before; others may come at their
    /// addresses.
    std::span<SDL_Texture* const> DroppedOfFrame() const { return droppedOfFrame; }

    /// Takes in what the background has finished, and gives memory back if too much is held. A `whole` frame leaves
    /// nothing to the background.
    void BeginFrame(bool whole = false);
    /// What the frame draws has followed the pages that grew: the textures that they grew out of go now, rather than
    /// lie beside their successors until the next frame.
    void EndPreparing() { FreeOutgrown(); }
    /// Some sprite was left out of the frame.
    bool LeftOut() const { return leftOut; }
    /// Makes room for the next scene's pictures.
    void EndScene();
    /// The memory of its textures.
    size_t Bytes() const { return atlas.Bytes() + largeBytes; }

private:
    struct Raster {
        float scale = 0;
        Rasteriser::Job job;  ///< Until it has been put into a texture.
        Region region;
        Texture own;  ///< Of a picture too large for the atlas.
        size_t ownBytes = 0;
        int lastFrame = 0;
        /// Its turn to be put on a page, which it gets after the frame that first shows its sprite; 0 until then.
        int turn = 0;
        bool isLinedUp = false, isHurried = false;
        /// It has no pixels, and is made at its scale once a frame shows it.
        bool isLetGo = false;
    };
    /// A glyph that waits for its turn, or for pictures before it.
    struct GlyphInLine {
        int turn;
        Bitmap bitmap;
    };

    /// The raster that serves, which is ordered if there is none.
    Raster& RasterFor(const DrawList::SpriteSource& source);
    float ScaleAt(const DrawList::SpriteSource& source, float zoom) const;
    /// The nearest in scale of those that pass the test, or none.
    static Raster* Nearest(std::vector<Raster>& rasters, float wanted, bool (*passes)(const Raster&, float wanted));
    static bool Serves(const Raster& raster, float wanted);
    static bool CanStandIn(const Raster& raster, float wanted);
    /// Of a raster that is not uploaded yet: what is shown meanwhile, if there is one.
    const Raster* StandInFor(const SpriteData& sprite, const Raster& raster);
    /// Or it is left out of the frame.
    bool LeavesOut(const Raster& raster) const;
    Raster& Order(const SpriteData& sprite, float scale);
    /// Orders one that was let go of again, at its scale, in place of it.
    Raster& Remake(const SpriteData& sprite, const Raster& raster);
    /// Lines up the sprite's rasters for the pages, so that any of them may stand in for the one shown. What the pages
    /// hold, and where, then depends only on what the frames asked for, not on when the background finished it: a
    /// picture's place shifts its filtering.
    void LineUp(const SpriteData& sprite, Raster& shown, bool givesTurns);
    /// To what was lined up since the last time.
    void GiveTurns();
    void Hurry(const SpriteData& sprite, Raster& raster);
    /// Puts what has its turn on the pages in turn, up to this one, and tells whether it got there. Unless it `waits`,
    /// it stops before what the background has not finished, which is hurried, and once the frame has uploaded its
    /// share.
    bool UploadUpTo(int turn, bool waits);
    void Upload(const SpriteData& sprite, Raster& raster);
    /// Of a finished job.
    bool GoesOnPage(const Rasteriser::Job& job) const;
    /// Also moves the regions of a page that grows for it onto its new texture.
    Region AddToAtlas(const Bitmap& bitmap);
    void UploadFinished();
    void DropLargeUnusedSince(int firstKeptFrame, bool tells);
    /// Every so many frames that show pictures from it, lays those still in use onto fresh pages, and lets go of the
    /// rest.
    void LetGoOfUnused();
    /// Of those that no frame has shown since. Glyphs stay: they are small, and made on the spot.
    void LetGoOfUnusedSince(int firstKeptFrame);
    static void LetGo(Raster& raster);
    void FreeOutgrown();
    void Clear();

    SDL_Renderer* renderer;
    Rasteriser* rasteriser;
    Band* band;
    Options options;
    Atlas atlas;
    std::unordered_map<const SpriteData*, std::vector<Raster>> sprites;
    std::vector<const SpriteData*> waiting;
    std::map<Glyph, Region> glyphs;
    std::map<Glyph, GlyphInLine> glyphsInLine;
    std::vector<Atlas::Move> movesOfFrame;
    std::vector<SDL_Texture*> droppedOfFrame;
    size_t largeBytes = 0;
    float uploadedInFrame = 0;  ///< Pixels.
    int linedUp = 0;            ///< Of what is lined up, what is not on its page yet.
    int frame = 0, clearedInFrame = 0, texturesFreed = 0, texturesTold = 0, lastTurn = 0;
    int lastShownFrame = -1, checkedFrame = 0, framesShownSinceCheck = 0;
    bool isWhole = false, leftOut = false;
};

}  // namespace engine
