#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/raster/Batches.h"
#include "engine/render/raster/FramePicture.h"
#include "engine/render/raster/GroundTiles.h"
#include "engine/render/raster/OverlayPicture.h"
#include "engine/render/raster/PictureCache.h"

namespace engine {

/// A texture drawn texel for pixel, at whole pixels, gives each pixel one texel whether it is sampled linearly or by
/// the nearest texel, and without a graphics card the nearest is far cheaper. So the frame's textures are sampled by
/// the nearest texel where each of their triangles is drawn so, and linearly where any is turned, scaled or off by a
/// fraction of a pixel. Those of a frame that is not `mayBeExact` are all sampled linearly.
void ChooseSampling(SDL_Renderer& renderer, const Batches& frame, bool mayBeExact = true);

/// Turns draw lists into batches of triangles for one renderer, at one scale. It owns every texture.
class Painter {
public:
    /// With `usesStandIns` a sprite may be shown at the wrong sharpness for a moment, or what comes into view of the
    /// land a frame or two late, rather than hold a frame up.
    Painter(SDL_Renderer& renderer, float pixelsPerUnit, bool usesStandIns);

    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Rasterises what the list shows for the first time, and batches it. What of the land comes into view for the
    /// first time may be left to the background, and show a frame or a few later, but not in a frame that is `whole`.
    void Prepare(const DrawList& list, glm::ivec2 target, bool whole = false);
    /// The prepared frame left out a picture that it has not rasterised yet.
    bool LeftOut() const;
    /// Draws what was prepared last. With `exact`, the ground is as it would be if painted straight onto the screen,
    /// also while the view moves.
    void Paint(Color background, bool exact = false);
    int DrawCalls() const { return static_cast<int>(frame.batches.size()) + (hasGround ? 1 : 0); }

    void Preload(AtlasKind atlas, const DrawList::SpriteSource& source, bool soon) {
        CacheOf(atlas).Preload(source, soon);
    }
    /// Has the raster that a frame would show it by made in the background.
    void Expect(AtlasKind atlas, const DrawList::SpriteSource& source) { CacheOf(atlas).Expect(source, true); }
    void EndScene();
    /// While pictures are rasterised in the background, what is painted may show stand-ins for them.
    bool IsWaiting() const;
    /// The window lost its picture.
    void Repaint() { framePicture.Forget(); }

private:
    using Geometry = Batches;
    struct CameraTexture {
        Ref<Camera> camera;
        Texture texture;
        glm::ivec2 pixels{0};
        int pictureNumber = 0;
        bool hasStandIns = false;
    };

    PictureCache& CacheOf(AtlasKind atlas) { return caches[static_cast<size_t>(atlas)]; }
    /// What the frame cannot do without and that is not made yet, such as the pictures of a panel that opens, is made
    /// all at once rather than one after another.
    void RasteriseWaitedFor(std::span<const DrawList::Shape> shapes);
    /// Adds the shapes to the geometry.
    void Build(Geometry& geometry, const DrawList& list, std::span<const DrawList::Shape> shapes, glm::ivec2 target);
    /// Puts what was drawn from pages that grew meanwhile onto their new textures, and joins the batches again.
    void FollowMoves(Geometry& geometry) const;
    Region RegionOf(const DrawList::Shape& shape);
    Region RegionOf(Ref<Camera> camera);
    void Paint(const Geometry& geometry, Color background, bool withGround);
    /// Counts the changes to textures under what the frame shows that its triangles do not tell.
    int TextureGeneration() const;

    SDL_Renderer* renderer;
    float pixelsPerUnit;
    Rasteriser rasteriser;
    Band atlasBand;                      ///< Shared by the atlases: one is plenty, and each costs its memory.
    std::array<PictureCache, 3> caches;  ///< By AtlasKind.
    std::vector<CameraTexture> cameraTextures;
    Geometry frame, ground, cameraFrame;
    GroundTiles groundTiles;
    OverlayPicture overlayPicture;  ///< For frames with ground.
    FramePicture framePicture;      ///< For frames without ground.
    glm::ivec2 target{0};
    bool hasGround = false, hasOverlay = false;
    int cameraPicturesPainted = 0;
};

}  // namespace engine
