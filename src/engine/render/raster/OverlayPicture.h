#pragma once

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// An overlay of a frame, such as the night, kept as a picture of the target's size and drawn from there in one quad.
/// Its polygons are many and small, and without a graphics card each costs far more than the pixels under it. They lie
/// side by side, so painted without blending into a clear picture they leave there the colours that they would blend
/// onto the frame, and blending the picture shows the same. It is painted again only when a triangle of it changes.
/// For one renderer; the main thread's.
class OverlayPicture {
public:
    explicit OverlayPicture(SDL_Renderer& renderer) : renderer(&renderer) {}

    /// Takes the overlay's plain triangles, in the target's pixels, and adds to `frame` a batch that draws its picture.
    void Prepare(Batches overlay, glm::ivec2 target, Batches& frame);
    /// Paints the picture again if it changed; it leaves the target unset.
    void Paint();
    /// Frees the picture.
    void Forget();

private:
    SDL_Renderer* renderer;
    Texture texture;
    /// Where it is painted first, where the renderer can blend a picture whose colours are multiplied by their alpha,
    /// which a software rasteriser does faster: `texture` is that picture then.
    Texture straight;
    glm::ivec2 pixels{0};
    Batches wanted, painted;
    bool isPainted = false;
};

}  // namespace engine
