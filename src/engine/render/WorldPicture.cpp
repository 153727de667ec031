#include "engine/render/WorldPicture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// A renderer's fields change without notice, so whatever is this near the view is measured again.
constexpr float kSlack = 2;

struct Entry {
    Ref<Renderer> renderer;
    Vec3 position{0};
    float reach = 0;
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

}  // namespace

void WorldPicture::Draw(DrawList& list, const View& view) {
    std::vector<const Renderer*> seen;
    for (Entry& entry : entries) {
        if (!entry.stale && !view.MaySee(entry.position, entry.reach + kSlack)) continue;
        const Renderer& renderer = *entry.renderer;
        entry = {entry.renderer, renderer.Position(), renderer.Reach(), false};
        if (renderer.color.a * renderer.fade > 0 && view.MaySee(entry.position, entry.reach + kSlack)) {
            seen.push_back(&renderer);
        }
    }
    Draw(list, view, seen);
}

void WorldPicture::Draw(DrawList& list, const View& view, std::span<const Renderer* const> renderers) {
    std::vector<std::pair<SortKey, const Renderer*>> sorted;
    sorted.reserve(renderers.size());
    for (const Renderer* renderer : renderers) {
        const Object& anchor = renderer->Owner().Anchor();
        const float nearness = -anchor.DrawnPosition().z;
        sorted.push_back(
            {{renderer->layer, renderer->order, nearness, anchor.Id(), StackOf(*renderer), renderer->birth}, renderer});
    }
    std::ranges::sort(sorted, [](const auto& one, const auto& other) { return one.first < other.first; });

    list.UseAtlas(AtlasKind::World, view.scale / Sprite::kUnitsPerWorldUnit);
    for (const auto& [key, renderer] : sorted) renderer->Draw(list, view);
}

void WorldPicture::Add(Renderer& renderer) {
    renderer.entryIndex = entries.size();
    entries.push_back({renderer});
}

void WorldPicture::Remove(Renderer& renderer) {
    const std::optional<size_t> index = std::exchange(renderer.entryIndex, std::nullopt);
    if (!index) return;
    entries[*index] = entries.back();
    entries.pop_back();
    if (*index < entries.size()) entries[*index].renderer->entryIndex = index;
}

void WorldPicture::NoteMoved(const Renderer& renderer) {
    if (renderer.entryIndex) entries[*renderer.entryIndex].stale = true;
}

}  // namespace engine
