#include "engine/render/raster/OverlayPicture.h"

#include <algorithm>
#include <functional>

#include "engine/render/raster/Atlas.h"
#include "engine/render/raster/Cells.h"
#include "engine/render/raster/FoldedOverlay.h"
#include "engine/render/raster/Painter.h"

namespace engine {
namespace {

/// Where the ground changes under the overlay, it is kept again in cells of this many pixels.
constexpr int kCellSide = 32;
/// The ground with the overlay over it is kept once both have stayed the same for this many frames: while the night
/// falls, the overlay changes every two or three.
constexpr int kFramesToKeep = 6;
/// A view that has moved for this many frames lets go of the ground it kept: it moves on, as a walk does, and the
/// picture is made again when it stands still.
constexpr int kFramesMovingToLetGo = 120;

bool SameTriangles(const Batches& a, const Batches& b) {
    const auto sameVertex = [](const SDL_Vertex& one, const SDL_Vertex& other) {
        return one.position.x == other.position.x && one.position.y == other.position.y && one.color == other.color;
    };
    return a.batches.size() == b.batches.size() && a.indices == b.indices &&
           std::ranges::equal(a.vertices, b.vertices, sameVertex);
}

bool SameCopy(const Batches& a, const Batches& b) {
    const auto sameVertex = [](const SDL_Vertex& one, const SDL_Vertex& other) {
        return one.position.x == other.position.x && one.position.y == other.position.y &&
               one.tex_coord.x == other.tex_coord.x && one.tex_coord.y == other.tex_coord.y;
    };
    return std::ranges::equal(a.batches, b.batches, {}, &Batches::Batch::texture, &Batches::Batch::texture) &&
           a.indices == b.indices && std::ranges::equal(a.vertices, b.vertices, sameVertex);
}

/// Its colours are multiplied by their alpha from a picture of them as they are.
SDL_BlendMode Multiplying() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// Adds to the last batch a rectangle of the target's pixels, with the texture coordinates at its corners.
void AddRectangle(Batches& batches, Rect at, Rect texels) {
    const int first = static_cast<int>(batches.vertices.size() - batches.batches.back().firstVertex);
    for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 position = at.min + side * at.Size(), uv = texels.min + side * texels.Size();
        batches.vertices.push_back({{position.x, position.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
    }
    batches.indices.insert(batches.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// The same pixels of a picture of the target's size.
void AddPixels(Batches& batches, glm::ivec2 low, glm::ivec2 high, glm::ivec2 target) {
    const Rect at{Vec2(low), Vec2(high)};
    AddRectangle(batches, at, {at.min / Vec2(target), at.max / Vec2(target)});
}

/// The ground's copy cut to the rectangles of the marked cells. It is copied in rectangles, each of four corners from
/// its top left.
Batches CutGround(const Batches& ground, const std::vector<bool>& marked, const Cells& cells) {
    std::vector<Rect> rectangles;
    cells.ForRectangles(marked, [&](glm::ivec2 low, glm::ivec2 high) { rectangles.push_back({low, high}); });
    Batches cut;
    for (size_t b = 0; b < ground.batches.size(); ++b) {
        cut.batches.push_back(ground.batches[b]);
        cut.batches.back().firstVertex = cut.vertices.size();
        cut.batches.back().firstIndex = cut.indices.size();
        for (size_t v = ground.batches[b].firstVertex; v + 3 < ground.VertexEnd(b); v += 4) {
            const SDL_Vertex &low = ground.vertices[v], &high = ground.vertices[v + 2];
            const Rect at{PositionOf(low), PositionOf(high)};
            const Rect texels{{low.tex_coord.x, low.tex_coord.y}, {high.tex_coord.x, high.tex_coord.y}};
            const auto texelAt = [&](Vec2 point) { return texels.min + (point - at.min) / at.Size() * texels.Size(); };
            for (const Rect& rectangle : rectangles) {
                const Rect part{glm::max(at.min, rectangle.min), glm::min(at.max, rectangle.max)};
                if (glm::all(glm::lessThan(part.min, part.max))) {
                    AddRectangle(cut, part, {texelAt(part.min), texelAt(part.max)});
                }
            }
        }
    }
    return cut;
}

}  // namespace

void OverlayPicture::Prepare(Batches overlay, glm::ivec2 target, Batches& frame) {
    if (pixels != target || !texture) {
        pixels = target;
        DestroyTarget(*renderer, texture);
        DestroyTarget(*renderer, straight);
        texture = CreateTexture(*renderer, target.x, target.y, SDL_TEXTUREACCESS_TARGET);
        premultiplies = SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending()) == 0 &&
                        SDL_SetRenderDrawBlendMode(renderer, Multiplying()) == 0;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        isPainted = keepsGround = false;
        if (!fold) fold = FoldedOverlay::Make(*renderer);
    }
    wanted = std::move(overlay);
    frame.batches.push_back({texture.get(), false, frame.vertices.size(), frame.indices.size(), false, premultiplies});
    AddPixels(frame, glm::ivec2(0), target, target);
}

void OverlayPicture::Paint(const Batches& ground, std::span<const Rect> changed) {
    if (!texture) return;
    const bool isNew = !isPainted || !SameTriangles(wanted, painted);
    if (isNew) {
        SDL_SetRenderTarget(renderer, texture.get());
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderClear(renderer);
        // Without a texture, the renderer draws them as its own blend mode says: each colour as it is, or multiplied
        // by its alpha, which is the same as painting them as they are and copying that multiplied.
        SDL_SetRenderDrawBlendMode(renderer, premultiplies ? Multiplying() : SDL_BLENDMODE_NONE);
        for (Batches::Batch& batch : wanted.batches) batch.texture = nullptr;
        wanted.Draw(*renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer, nullptr);
        std::swap(painted, wanted);
        isPainted = true;
    }
    // What is painted onto `straight` takes the place of the ground kept there, and a ground that moves would have it
    // painted again each frame.
    const bool still = !isNew && SameCopy(ground, lastGround);
    lastGround = ground;
    framesStill = still ? framesStill + 1 : 0;
    framesMoving = still ? 0 : framesMoving + 1;
    keepsGround = keepsGround && still;
    if (framesMoving > kFramesMovingToLetGo) DestroyTarget(*renderer, straight);
    if (!premultiplies || (!keepsGround && framesStill < kFramesToKeep) || !MadeStraight()) return;
    const Cells cells(pixels, kCellSide);
    std::vector<bool> marked(cells.Size(), !keepsGround);
    const auto cellOf = [&](Vec2 pixel) {
        return glm::clamp(glm::ivec2(glm::floor(pixel / static_cast<float>(kCellSide))), glm::ivec2(0),
                          cells.count - 1);
    };
    for (const Rect& area : changed) {
        const glm::ivec2 from = cellOf(area.min), to = cellOf(area.max);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) marked[cells.IndexOf({x, y})] = true;
        }
    }
    if (std::ranges::none_of(marked, std::identity())) return;
    KeepGround(ground, marked);
    keepsGround = true;
}

bool OverlayPicture::MadeStraight() {
    if (straight) return true;
    if (!fold) return false;
    straight = CreateTexture(*renderer, pixels.x, pixels.y, SDL_TEXTUREACCESS_TARGET);
    return true;
}

void OverlayPicture::Draw(const Batches& ground, const Batches& frame) const {
    const auto overlay = std::ranges::find(frame.batches, texture.get(), &Batches::Batch::texture);
    if (!keepsGround || overlay == frame.batches.end() ||
        std::any_of(frame.batches.begin(), overlay, std::mem_fn(&Batches::Batch::isPremultiplied))) {
        ChooseSampling(*renderer, ground);
        ground.Draw(*renderer);
        frame.Draw(*renderer);
        return;
    }
    Batches kept;
    kept.batches.push_back({straight.get(), false, 0, 0, true});
    AddPixels(kept, glm::ivec2(0), pixels, pixels);
    ChooseSampling(*renderer, kept);
    kept.Draw(*renderer);
    const auto under = static_cast<size_t>(overlay - frame.batches.begin());
    fold->Draw(frame, 0, under, *texture, pixels);
    frame.Draw(*renderer, under + 1);
}

void OverlayPicture::KeepGround(const Batches& ground, const std::vector<bool>& marked) {
    SDL_SetRenderTarget(renderer, straight.get());
    const Batches cut = CutGround(ground, marked, Cells(pixels, kCellSide));
    ChooseSampling(*renderer, cut);
    cut.Draw(*renderer);
    DrawOver(marked);
    SDL_SetRenderTarget(renderer, nullptr);
}

void OverlayPicture::DrawOver(const std::vector<bool>& marked) const {
    Batches over;
    over.batches.push_back({texture.get(), false, 0, 0, false, true});
    Cells(pixels, kCellSide).ForRectangles(marked, [&](glm::ivec2 low, glm::ivec2 high) {
        AddPixels(over, low, high, pixels);
    });
    over.Draw(*renderer);
}

void OverlayPicture::Hide() {
    wanted = {};
    painted = {};
    lastGround = {};
    isPainted = keepsGround = false;
    framesStill = framesMoving = 0;
}

void OverlayPicture::Forget() {
    DestroyTarget(*renderer, straight);
    DestroyTarget(*renderer, texture);
    pixels = glm::ivec2(0);
    Hide();
}

}  // namespace engine
