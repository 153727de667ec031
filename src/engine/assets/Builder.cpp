/*
 * Makes objects from a blueprint in passes: the whole tree is created first, then its components
 * are bound, then each is told so. A reference can thus reach any object of the tree, whatever the
 * order of creation. Only a tree that got through this is given its parent or split into scene
 * roots; on a fault it is destroyed and the exception passed on.
 */
#include "engine/assets/Builder.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Stage.h"

namespace engine {

Ref<Object> Builder::Build(const Blueprint& blueprint, Ref<Object> parent, std::optional<Vec3> position) {
    Object& root = Builder().Assemble(blueprint);
    if (position) root.localPosition = *position;
    root.SetParent(parent);
    return root;
}

void Builder::BuildScene(const Blueprint& scene) {
    // The holder exists so that the scene binds as one tree, with references able to cross between
    // its future roots.
    Object& holder = Builder().Assemble(scene);
    std::vector<Ref<Component>> affected;
    // Walks a copy, because relinking a child may change the holder's list.
    for (const Ref<Object>& root : std::vector(holder.children)) {
        root->Link({});
        root->inPicture = false;
        root->RefreshActive(affected);
    }
    holder.Destroy();
    // Waits until every root stands alone and the holder is destroyed, so no component is
    // refreshed in a half-split scene.
    for (const Ref<Component>& component : affected) component->Refresh();
}

void Builder::Check(const Blueprint& blueprint) {
    Builder().Assemble(blueprint).Destroy();
}

Object& Builder::Assemble(const Blueprint& blueprint) {
    Object& root = Make(blueprint, {});
    try {
        for (const auto& [component, values] : unbound) Fields::Load(*component, *values, root);
        for (const auto& [component, values] : unbound) component->OnBound();
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

Object& Builder::Make(const Blueprint& blueprint, Ref<Object> parent) {
    Object& object = Stage::Get().NewObject(blueprint.name);
    object.tag = blueprint.tag;
    object.layer = blueprint.layer;
    object.activeSelf = blueprint.active;
    object.inPicture = blueprint.inPicture;
    object.localPosition = blueprint.position;
    object.scale = blueprint.scale;
    object.rotation = blueprint.rotation;
    object.yaw = blueprint.yaw;
    object.Link(parent);
    // Grown one at a time they would keep room for twice as many, on every object of the template.
    object.components.reserve(std::ranges::count_if(blueprint.components, &Blueprint::Part::type));
    object.children.reserve(blueprint.children.size());
    for (const Blueprint::Part& part : blueprint.components) {
        if (!part.type) continue;
        Component& component = object.Attach(part.type->make(), part.type->callbacks);
        component.enabled = part.enabled;
        // Points into the blueprint, which must outlive the binding. The list isn't cleared, so
        // each build uses a new Builder.
        unbound.emplace_back(component, &part.values);
    }
    // Parents come before their children in the list, and so also in binding.
    for (const Blueprint& child : blueprint.children) Make(child, object);
    return object;
}

}  // namespace engine
