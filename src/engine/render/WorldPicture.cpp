#include "engine/render/WorldPicture.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// A renderer's fields change without notice, so whatever is this near the view is measured again.
constexpr float kSlack = 2;

struct Entry {
    Ref<Renderer> renderer;
    Vec3 position{0};
    float reach = 0;
    float pieceReach = 0;
    bool fine = false;
    bool stale = true;
};

struct SortKey {
    SortingLayer layer;
    int order;
    float nearness;
    ObjectId anchor;
    int stack;
    std::uint64_t birth;

    auto operator<=>(const SortKey&) const = default;
};

std::vector<Entry> entries;

int StackOf(const Renderer& renderer) {
    int stack = renderer.stack;
    for (const Object* object = &renderer.Owner(); stack == 0 && object->IsInPicture();) {
        object = object->Parent().Get();
        if (const Ref<Renderer> above = object->Get<Renderer>()) stack = above->stack;
    }
    return stack;
}

/// Enabled, and on a part of the model that is switched on. The model itself may be put away, as the hidden objects
/// of a pool are: it still shows what the others of its template look like.
bool IsPartOfTheLook(const Renderer& renderer, const Object& model) {
    if (!renderer.IsEnabled()) return false;
    for (const Object* part = &renderer.Owner(); part && part != &model; part = part->Parent().Get()) {
        if (!part->IsActiveSelf()) return false;
    }
    return true;
}

/// The copy's scale against the model's.
Vec3 StretchOf(const Stamp& stamp) {
    const Vec3 own = stamp.model->Scale();
    if (!stamp.scale || glm::any(glm::equal(own, Vec3(0)))) return Vec3(1);
    return *stamp.scale / own;
}

}  // namespace

/// A renderer in a picture, `shift` away from where it really is, and `stretch` times as large about `pivot`.
struct WorldPicture::Piece {
    explicit Piece(const Renderer& renderer, Vec3 shift = Vec3(0), Vec3 stretch = Vec3(1), Vec3 pivot = Vec3(0))
        : renderer(&renderer), shift(shift), stretch(stretch), pivot(pivot) {
        const Object& anchor = renderer.Owner().Anchor();
        // What lies in the other layers keeps to its order and its anchor: the ground's patches to the order that
        // they were painted in, and what floats in front to where it floats.
        const float behind = renderer.layer == SortingLayer::Default ? renderer.Behind() : 0;
        const float nearness = -(pivot.z + stretch.z * (anchor.DrawnPosition().z - pivot.z) + shift.z + behind);
        key = {renderer.layer, renderer.order, nearness, anchor.Id(), StackOf(renderer), renderer.birth};
    }

    const Renderer* renderer;
    Vec3 shift, stretch, pivot;
    SortKey key;
};

void WorldPicture::Draw(DrawList& list, const View& view, std::span<const Stamp> stamps, float leastReach,
                        const std::function<void(DrawList&)>& sky) {
    const auto isMadeOut = [&](float reach, bool fine) { return reach >= leastReach && !(fine && leastReach > 0); };
    const auto isWanted = [&](const Entry& entry) {
        return isMadeOut(entry.pieceReach, entry.fine) && view.MaySee(entry.position, entry.reach + kSlack);
    };
    std::vector<Piece> seen;
    for (Entry& entry : entries) {
        if (!entry.stale && !isWanted(entry)) continue;
        const Renderer& renderer = *entry.renderer;
        entry = {entry.renderer, renderer.Position(), renderer.Reach(), renderer.PieceReach(), renderer.fine, false};
        if (renderer.color.a * renderer.fade * renderer.seeThrough > 0 && isWanted(entry)) seen.emplace_back(renderer);
    }
    for (const Stamp& stamp : stamps) {
        if (!stamp.model) continue;
        const Object& model = *stamp.model;
        const Vec3 stretch = StretchOf(stamp);
        const Vec3 size = glm::abs(stretch);
        const float growth = std::max({size.x, size.y, size.z});
        for (const Ref<SpriteRenderer> sprite : model.GetAllInChildren<SpriteRenderer>()) {
            // What floats in front, such as a button, is no part of the model's look.
            if (IsPartOfTheLook(*sprite, model) && sprite->layer != SortingLayer::Front &&
                isMadeOut(sprite->PieceReach() * growth, sprite->fine)) {
                seen.emplace_back(*sprite, stamp.position - model.Position(), stretch, model.Position());
            }
        }
    }
    DrawSorted(list, view, seen, sky);
}

void WorldPicture::Draw(DrawList& list, const View& view, std::span<const Renderer* const> renderers) {
    std::vector<Piece> pieces;
    for (const Renderer* renderer : renderers) pieces.emplace_back(*renderer);
    DrawSorted(list, view, pieces);
}

void WorldPicture::DrawSorted(DrawList& list, const View& view, std::span<Piece> pieces,
                              const std::function<void(DrawList&)>& sky) {
    std::ranges::sort(pieces, {}, &Piece::key);
    bool skyDrawn = !sky;
    const auto drawSky = [&] {
        if (std::exchange(skyDrawn, true)) return;
        list.UseAtlas(AtlasKind::World, view.scale / Sprite::kUnitsPerWorldUnit);
        sky(list);
    };
    for (const Piece& piece : pieces) {
        if (piece.key.layer != SortingLayer::Ground) drawSky();
        list.UseAtlas(piece.key.layer == SortingLayer::Ground ? AtlasKind::Ground : AtlasKind::World,
                      view.scale / Sprite::kUnitsPerWorldUnit);
        View shifted = view;
        shifted.eye -= piece.shift;
        shifted.stretch = piece.stretch;
        shifted.pivot = piece.pivot;
        piece.renderer->Draw(list, shifted);
    }
    drawSky();
}

void WorldPicture::Add(Renderer& renderer) {
    renderer.entryIndex = static_cast<std::uint32_t>(entries.size());
    entries.push_back({renderer});
}

void WorldPicture::Remove(Renderer& renderer) {
    const std::uint32_t index = std::exchange(renderer.entryIndex, Renderer::kNoEntry);
    if (index == Renderer::kNoEntry) return;
    entries[index] = entries.back();
    entries.pop_back();
    if (index < entries.size()) entries[index].renderer->entryIndex = index;
}

void WorldPicture::NoteMoved(const Renderer& renderer) {
    if (renderer.entryIndex != Renderer::kNoEntry) entries[renderer.entryIndex].stale = true;
}

}  // namespace engine
