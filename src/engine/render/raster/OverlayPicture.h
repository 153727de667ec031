#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"
#include "engine/render/raster/FoldedOverlay.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// An overlay of a frame, such as the night, kept as a picture of the target's size and drawn from there in one quad.
/// Its polygons are many and small, and without a graphics card each costs far more than the pixels under it. They lie
/// side by side, so painted without blending into a clear picture they leave there the colours that they would blend
/// onto the frame, and blending the picture shows the same. It is painted again only when a triangle of it changes.
///
/// Blending it costs about as much as copying the ground's tiles once more. So once it and the ground's copy have stood
/// still for a few frames, where the renderer's GL can fold it into what is drawn, the ground with the overlay over it
/// is kept as a picture as well, painted again only where tiles change. While the view moves, that one is of no use:
/// it is made only once the view stands still, and let go of once it has moved on for a while. The frame then copies
/// the ground from there, and draws what lies between the ground and the overlay with the overlay folded in, which
/// shows the same. For one renderer; the main thread's.
class OverlayPicture {
public:
    explicit OverlayPicture(SDL_Renderer& renderer) : renderer(&renderer) {}

    /// Takes the overlay's plain triangles, in the target's pixels, and adds to `frame` a batch that draws its picture.
    void Prepare(Batches overlay, glm::ivec2 target, Batches& frame);
    /// Paints the picture again if it changed, and keeps the ground with it over once both stood still. `ground` is
    /// how the ground is copied onto the target, and `changed` where what it copies changed. It leaves the target
    /// unset.
    void Paint(const Batches& ground, std::span<const Rect> changed);
    /// Draws the ground and the prepared frame over it.
    void Draw(const Batches& ground, const Batches& frame) const;
    /// The overlay is gone for a while, as the night is by day: what was painted is forgotten, and the pictures are
    /// kept for when it comes back. The software GL frees a picture only once it has reused the work that drew with
    /// it, which may be long after: pictures freed at dawn often still lie in memory at dusk, beside those made then.
    void Hide();
    /// Frees the pictures.
    void Forget();

private:
    /// Makes `straight`, if the overlay can be folded in.
    bool MadeStraight();
    /// Paints the ground with the overlay over it onto `straight`, in the marked cells.
    void KeepGround(const Batches& ground, const std::vector<bool>& marked);
    /// Blends the picture over the marked cells.
    void DrawOver(const std::vector<bool>& marked) const;

    SDL_Renderer* renderer;
    Texture texture;
    /// Where the renderer can blend a picture whose colours are multiplied by their alpha, which a software rasteriser
    /// does faster, `texture` is that picture.
    bool premultiplies = false;
    /// While the overlay and the ground stand still, the ground with the overlay over it.
    Texture straight;
    glm::ivec2 pixels{0};
    Batches wanted, painted;
    bool isPainted = false;
    /// How the ground was copied onto the target in the last frame, and for how many frames in a row it and the
    /// overlay have stayed the same.
    Batches lastGround;
    int framesStill = 0, framesMoving = 0;
    bool keepsGround = false;  ///< `straight` holds the ground with the overlay over it.
    std::unique_ptr<FoldedOverlay> fold;
};

}  // namespace engine
