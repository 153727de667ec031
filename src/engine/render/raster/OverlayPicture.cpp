#include "engine/render/raster/OverlayPicture.h"

#include <algorithm>

#include "engine/render/raster/Atlas.h"

namespace engine {
namespace {

bool SameTriangles(const Batches& a, const Batches& b) {
    const auto sameVertex = [](const SDL_Vertex& one, const SDL_Vertex& other) {
        return one.position.x == other.position.x && one.position.y == other.position.y && one.color == other.color;
    };
    return a.batches.size() == b.batches.size() && a.indices == b.indices &&
           std::ranges::equal(a.vertices, b.vertices, sameVertex);
}

}  // namespace

void OverlayPicture::Prepare(Batches overlay, glm::ivec2 target, Batches& frame) {
    if (pixels != target || !texture) {
        pixels = target;
        texture = CreateTexture(*renderer, target.x, target.y, SDL_TEXTUREACCESS_TARGET);
        // Its colours are multiplied by their alpha from a picture of them as they are, where the renderer can.
        static const SDL_BlendMode kMultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
        straight = CreateTexture(*renderer, target.x, target.y, SDL_TEXTUREACCESS_TARGET);
        if (SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending()) != 0 ||
            SDL_SetTextureBlendMode(straight.get(), kMultiplied) != 0) {
            straight.reset();
        }
        isPainted = false;
    }
    wanted = std::move(overlay);
    frame.batches.push_back(
        {texture.get(), false, frame.vertices.size(), frame.indices.size(), false, straight != nullptr});
    for (const glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(1, 1), glm::ivec2(0, 1)}) {
        const Vec2 at = Vec2(corner * target);
        frame.vertices.push_back(
            {{at.x, at.y}, {255, 255, 255, 255}, {static_cast<float>(corner.x), static_cast<float>(corner.y)}});
    }
    frame.indices.insert(frame.indices.end(), {0, 1, 2, 0, 2, 3});
}

void OverlayPicture::Paint() {
    if (!texture || (isPainted && SameTriangles(wanted, painted))) return;
    SDL_SetRenderTarget(renderer, straight ? straight.get() : texture.get());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
    // Without a texture, the renderer draws them as its own blend mode says.
    for (Batches::Batch& batch : wanted.batches) batch.texture = nullptr;
    wanted.Draw(*renderer);
    if (straight) {
        SDL_SetRenderTarget(renderer, texture.get());
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, straight.get(), nullptr, nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, nullptr);
    std::swap(painted, wanted);
    isPainted = true;
}

void OverlayPicture::Forget() {
    texture.reset();
    straight.reset();
    pixels = glm::ivec2(0);
    wanted.Clear();
    painted.Clear();
    isPainted = false;
}

}  // namespace engine
