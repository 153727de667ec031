/*
 * Passes calls on to the one running Stage: templates it looks up go to Builder, and a scene
 * change stays a request until Stage::SwitchScene carries it out. Calls that go through Stage::Get
 * throw std::logic_error while no Stage exists. The work done here is preloading a blueprint's
 * sprites and finding objects by path.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Builder.h"
#include "engine/platform/Heap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

void PreloadSprites(const Blueprint& blueprint, float zoom, bool soon) {
    // The larger axis decides, without its sign: zoom 1.5 with a scale of (-2, 1) gives 3. The
    // product goes on to the children, so scales multiply down the tree.
    zoom *= std::max(std::abs(blueprint.scale.x), std::abs(blueprint.scale.y));
    for (const Blueprint::Part& part : blueprint.components) {
        const bool isSprite = part.values.key == "SpriteRenderer" || part.values.key == "SpriteRow";
        const Node* sprite = isSprite ? part.values.Find("sprite") : nullptr;
        if (!sprite || sprite->AsText() == "none") continue;
        const Node* layer = part.values.Find("layer");
        Sprite::Load(sprite->text).Preload(zoom, layer && layer->text == NameOf(SortingLayer::Ground), soon);
    }
    for (const Blueprint& child : blueprint.children) PreloadSprites(child, zoom, soon);
}

}  // namespace

Ref<Object> Instantiate(std::string_view path, Ref<Object> parent) {
    return Builder::Build(Stage::Get().templates.Get(path), parent, {});
}

Ref<Object> InstantiateAt(std::string_view path, Vec3 position) {
    return Builder::Build(Stage::Get().templates.Get(path), {}, position);
}

bool TemplateExists(std::string_view path) {
    return Stage::Get().templates.Exists(path);
}

std::vector<std::string> ListTemplates(std::string_view folder) {
    return Stage::Get().templates.List(folder);
}

void ForgetTemplateFiles() {
    // Must come first, so that the memory of the files is already free when the heap gives back
    // what it can.
    Stage::Get().templates.ForgetFiles();
    Heap::ReturnFreed();
}

void CheckTemplate(std::string_view path) {
    Builder::Check(Stage::Get().templates.Get(path));
}

void PreloadTemplate(std::string_view path, float largestScale, bool soon) {
    PreloadSprites(Stage::Get().templates.Get(path), largestScale, soon);
}

void Scenes::Load(std::string_view name) {
    Stage::Get().RequestScene(name, false);
}

void Scenes::LoadInBackground(std::string_view name) {
    Stage::Get().RequestScene(name, true);
}

bool Scenes::IsLoading() {
    return Stage::Get().IsSceneRequested();
}

const std::string& Scenes::Current() {
    return Stage::Get().SceneName();
}

void Scenes::KeepAcrossLoads(Object& root) {
    Stage::Keep(root);
}

std::vector<Ref<Object>> Scenes::Roots() {
    return Stage::Get().Roots();
}

Ref<Object> Scenes::Find(std::string_view path) {
    return FindAmong(Roots(), path);
}

Ref<Object> Scenes::FindAmong(std::span<const Ref<Object>> roots, std::string_view path) {
    const size_t slash = path.find('/');
    for (const Ref<Object>& root : roots) {
        if (root->name != path.substr(0, slash)) continue;
        // "A/B" needs a root named A and seeks B below it; without a slash the root itself is the
        // match. If B is missing, the next root named A is tried.
        if (const Ref<Object> found = slash == path.npos ? root : root->Find(path.substr(slash + 1))) return found;
    }
    // Comes second, so a root wins over a deeper object of the same name.
    for (const Ref<Object>& root : roots) {
        if (const Ref<Object> found = root->Find(path)) return found;
    }
    return {};
}

}  // namespace engine
