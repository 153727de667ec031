#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/raster/Sdl.h"

namespace engine {

inline SDL_Color ToBytes(Color color) {
    const auto byte = [](float value) {
        return static_cast<Uint8>((value > 0 ? std::min(value, 1.f) : 0) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline bool operator==(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

inline Vec2 PositionOf(const SDL_Vertex& vertex) {
    return {vertex.position.x, vertex.position.y};
}

/// A fingerprint of what the painter draws is made by mixing value after value into this.
inline constexpr std::uint64_t kFirstMix = 14695981039346656037u;

inline std::uint64_t Mixed(std::uint64_t mix, std::uint64_t value) {
    return (mix ^ value) * 1099511628211u;
}

/// Over what lies under it, as SDL_BLENDMODE_BLEND blends, of a picture whose colours are multiplied by their alpha.
/// A software rasteriser blends that kind faster.
inline SDL_BlendMode PremultipliedBlending() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// Triangles for the renderer, in runs that each take one texture.
struct Batches {
    struct Batch {
        SDL_Texture* texture;
        bool takesPlainShapes;
        size_t firstVertex, firstIndex;
        /// What it draws covers whatever lies under it, so it need not be blended: without a graphics card that
        /// saves reading back every pixel under it.
        bool isOpaque = false;
        /// Its texture's colours are already multiplied by their alpha.
        bool isPremultiplied = false;

        /// Before its triangles are given to the renderer, which takes a texture's blending as it is then.
        void SetBlending() const {
            if (!texture) return;
            SDL_SetTextureBlendMode(texture, isOpaque          ? SDL_BLENDMODE_NONE
                                             : isPremultiplied ? PremultipliedBlending()
                                                               : SDL_BLENDMODE_BLEND);
        }
    };

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    /// Where the batch after this one begins.
    size_t VertexEnd(size_t batch) const {
        return batch + 1 < batches.size() ? batches[batch + 1].firstVertex : vertices.size();
    }
    size_t IndexEnd(size_t batch) const {
        return batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
    }
    /// Those from `from` to before `to`.
    void Draw(SDL_Renderer& renderer, size_t from = 0, size_t to = SIZE_MAX) const {
        for (size_t i = from; i < std::min(to, batches.size()); ++i) {
            const Batch& batch = batches[i];
            batch.SetBlending();
            SDL_RenderGeometry(&renderer, batch.texture, &vertices[batch.firstVertex],
                               static_cast<int>(VertexEnd(i) - batch.firstVertex), &indices[batch.firstIndex],
                               static_cast<int>(IndexEnd(i) - batch.firstIndex));
        }
    }
};

}  // namespace engine
