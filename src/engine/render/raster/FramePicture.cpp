#include "engine/render/raster/FramePicture.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

#include <SDL_opengl.h>

namespace engine {
namespace {

/// What changed is painted again in rectangles of whole cells.
constexpr int kCellSide = 32;
/// So far ahead a triangle is looked for in the other frame, before it is taken for one that is gone.
constexpr size_t kLookAhead = 48;
/// Beyond this share of the cells, the frame is painted whole.
constexpr float kMostChangedShare = 0.6f;

std::uint64_t MixedFloat(std::uint64_t mix, float value) {
    return Mixed(mix, std::bit_cast<std::uint32_t>(value));
}

bool Overlaps(glm::ivec2 low, glm::ivec2 high, glm::ivec2 otherLow, glm::ivec2 otherHigh) {
    return glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high));
}

/// Mesa's software rasterisers copy the picture onto the window on X and keep it, as does a window that is never shown,
/// which has one buffer. Elsewhere the window may get another buffer, with anything on it, after each frame.
bool KeepsPicture(SDL_Renderer& renderer) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum name);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const char* video = SDL_GetCurrentVideoDriver();
    if (!info.name || std::string_view(info.name) != "opengl" || !video ||
        (std::string_view(video) != "x11" && std::string_view(video) != "offscreen")) {
        return false;
    }
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const std::string_view rasteriser = name ? name : "";
    return rasteriser.starts_with("llvmpipe") || rasteriser.starts_with("softpipe");
}

}  // namespace

FramePicture::FramePicture(SDL_Renderer& renderer) : renderer(&renderer), windowKeepsPicture(KeepsPicture(renderer)) {}

void FramePicture::Paint(const Batches& frame, Color shownBackground, glm::ivec2 targetPixels, int textureGeneration) {
    const SDL_Color clear = ToBytes(shownBackground);
    const bool isAnew = !windowKeepsPicture || !isShown || target != targetPixels || !(background == clear) ||
                        generation != textureGeneration;
    isShown = windowKeepsPicture;
    target = targetPixels;
    background = clear;
    generation = textureGeneration;
    cells = (target + kCellSide - 1) / kCellSide;
    Fingerprint(frame);

    std::vector<bool> changed = isAnew ? std::vector<bool>() : ChangedCells();
    if (isAnew || std::ranges::count(changed, true) > kMostChangedShare * static_cast<float>(changed.size())) {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
        frame.Draw(*renderer);
    } else {
        // Changed cells side by side are painted together, as few times over as there are rectangles of them.
        const auto at = [&](int x, int y) { return static_cast<size_t>(y * cells.x + x); };
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                if (!changed[at(x, y)]) continue;
                int right = x + 1, bottom = y + 1;
                while (right < cells.x && changed[at(right, y)]) ++right;
                const auto rowChanged = [&](int row) {
                    for (int column = x; column < right; ++column) {
                        if (!changed[at(column, row)]) return false;
                    }
                    return true;
                };
                while (bottom < cells.y && rowChanged(bottom)) ++bottom;
                for (int row = y; row < bottom; ++row) {
                    for (int column = x; column < right; ++column) changed[at(column, row)] = false;
                }
                PaintArea(frame, clear, glm::ivec2(x, y) * kCellSide,
                          glm::min(glm::ivec2(right, bottom) * kCellSide, target));
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    painted.swap(triangles);
}

void FramePicture::Fingerprint(const Batches& frame) {
    triangles.clear();
    for (size_t b = 0; b < frame.batches.size(); ++b) {
        SDL_Texture* texture = frame.batches[b].texture;
        const size_t base = frame.batches[b].firstVertex;
        for (size_t i = frame.batches[b].firstIndex; i + 2 < frame.IndexEnd(b); i += 3) {
            std::uint64_t fingerprint = Mixed(kFirstMix, reinterpret_cast<std::uintptr_t>(texture));
            Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (size_t corner = i; corner < i + 3; ++corner) {
                const SDL_Vertex& vertex = frame.vertices[base + frame.indices[corner]];
                low = glm::min(low, PositionOf(vertex));
                high = glm::max(high, PositionOf(vertex));
                fingerprint = MixedFloat(MixedFloat(fingerprint, vertex.position.x), vertex.position.y);
                fingerprint = Mixed(fingerprint, std::bit_cast<std::uint32_t>(vertex.color));
                fingerprint = MixedFloat(MixedFloat(fingerprint, vertex.tex_coord.x), vertex.tex_coord.y);
            }
            triangles.push_back({fingerprint, glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high)) + 1});
        }
    }
}

std::vector<bool> FramePicture::ChangedCells() const {
    std::vector<bool> changed(static_cast<size_t>(cells.x * cells.y));
    const auto mark = [&](const Triangle& triangle) {
        const glm::ivec2 from = glm::clamp(triangle.low / kCellSide, glm::ivec2(0), cells - 1),
                         to = glm::clamp(triangle.high / kCellSide, glm::ivec2(0), cells - 1);
        if (!Overlaps(triangle.low, triangle.high, glm::ivec2(0), target)) return;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) changed[static_cast<size_t>(y * cells.x + x)] = true;
        }
    };
    // Those that both frames have, in the same order, are left out; the rest differ.
    size_t before = 0, now = 0;
    const auto findAhead = [](const std::vector<Triangle>& in, size_t from, std::uint64_t fingerprint) {
        const size_t end = std::min(in.size(), from + 1 + kLookAhead);
        for (size_t i = from + 1; i < end; ++i) {
            if (in[i].fingerprint == fingerprint) return i;
        }
        return in.size();
    };
    while (before < painted.size() && now < triangles.size()) {
        if (painted[before].fingerprint == triangles[now].fingerprint) {
            ++before, ++now;
            continue;
        }
        const size_t inPainted = findAhead(painted, before, triangles[now].fingerprint);
        const size_t inNew = findAhead(triangles, now, painted[before].fingerprint);
        if (inPainted < painted.size() && (inNew == triangles.size() || inPainted - before <= inNew - now)) {
            while (before < inPainted) mark(painted[before++]);
        } else if (inNew < triangles.size()) {
            while (now < inNew) mark(triangles[now++]);
        } else {
            mark(painted[before++]);
            mark(triangles[now++]);
        }
    }
    while (before < painted.size()) mark(painted[before++]);
    while (now < triangles.size()) mark(triangles[now++]);
    return changed;
}

void FramePicture::PaintArea(const Batches& frame, SDL_Color clear, glm::ivec2 low, glm::ivec2 high) const {
    const SDL_Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    std::vector<SDL_Vertex> run;
    size_t next = 0;
    for (size_t b = 0; b < frame.batches.size(); ++b) {
        const size_t base = frame.batches[b].firstVertex;
        for (size_t i = frame.batches[b].firstIndex; i + 2 < frame.IndexEnd(b); i += 3) {
            const Triangle& triangle = triangles[next++];
            if (!Overlaps(triangle.low, triangle.high, low, high)) continue;
            for (size_t corner = i; corner < i + 3; ++corner)
                run.push_back(frame.vertices[base + frame.indices[corner]]);
        }
        if (run.empty()) continue;
        frame.batches[b].SetBlending();
        SDL_RenderGeometry(renderer, frame.batches[b].texture, run.data(), static_cast<int>(run.size()), nullptr, 0);
        run.clear();
    }
}

}  // namespace engine
