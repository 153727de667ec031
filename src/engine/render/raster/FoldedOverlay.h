#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/render/raster/Batches.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

/// Draws triangles as they look under an overlay picture of the target's size whose colours are multiplied by their
/// alpha, such as the night's: each pixel of them as blending the overlay over it gives. Over a picture that has the
/// overlay blended over it already, they then show what blending the overlay over them and it together would, since
/// blending is the same mix before and after; and the overlay need not be blended over the whole target each frame,
/// which without a graphics card costs about as much as copying it. It draws through a shader of its own, behind the
/// renderer's back, on the GL context that the renderer's target is in, and leaves the renderer's state as it found
/// it. For the main thread.
class FoldedOverlay {
public:
    /// None if the GL cannot do it.
    static std::unique_ptr<FoldedOverlay> Make(SDL_Renderer& renderer);
    FoldedOverlay(const FoldedOverlay&) = delete;
    ~FoldedOverlay();

    /// The batches from `from` to before `to`, in the target's pixels, with their blending, under `overlay`. Their
    /// textures' colours are as they are, not multiplied by their alpha.
    void Draw(const Batches& batches, size_t from, size_t to, SDL_Texture& overlay, glm::ivec2 target) const;

private:
    struct Gl;
    FoldedOverlay(SDL_Renderer& renderer, const Gl& loaded);

    SDL_Renderer* renderer;
    std::unique_ptr<const Gl> gl;
    unsigned program = 0;
    /// Where the shader's inputs are.
    int target = -1, textured = -1, texelScale = -1, overlayTexels = -1;
};

}  // namespace engine
