#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Builds the template at a resource path ("Prefab/Build/Fire") and runs its OnCreate calls at once. The root keeps
/// the template's transform as its local one. Throws AssetError for a missing or broken template.
Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {});
/// The same at a world position, which OnCreate already sees.
Ref<Object> InstantiateAt(std::string_view path, Vec3 position);

/// Instantiates a template and gives its component.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<Object> parent = {}) {
    return Instantiate(path, parent)->Get<T>();
}

bool TemplateExists(std::string_view path);
/// The sorted paths of all templates below a folder, variants included.
std::vector<std::string> ListTemplates(std::string_view folder);
/// Builds and binds a template or scene without waking it. Throws AssetError where Instantiate would.
void CheckTemplate(std::string_view path);
/// Reads a template and its sprites ahead of need, and has them rasterised for the largest scale at which it will be
/// shown; or, unless it is to be shown `soon`, settles that size and leaves the rasterising until they are.
void PreloadTemplate(std::string_view path, float largestScale = 1, bool soon = true);
/// Once what a scene needs is built: gives back the memory of the template files read for it.
void ForgetTemplateFiles();

namespace Scenes {

/// Replaces the scene with "Scenes/<name>" at the end of the frame.
void Load(std::string_view name);
/// Reads the scene's files on another thread while frames go on, then switches to it.
void LoadInBackground(std::string_view name);
bool IsLoading();
/// The running scene's name.
const std::string& Current();
/// A root object that outlives its scene, with its subtree.
void KeepAcrossLoads(Object& root);

std::vector<Ref<Object>> Roots();
/// The first object with this name or path ("A/B"), active or not. For tools and tests: it searches everything.
Ref<Object> Find(std::string_view path);
/// The same among these roots and below them.
Ref<Object> FindAmong(std::span<const Ref<Object>> roots, std::string_view path);

}  // namespace Scenes
}  // namespace engine
