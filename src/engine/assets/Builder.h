#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/scene/Object.h"

namespace engine {

/// Turns a blueprint into objects: all are made, then all are bound, then all hear that they are bound, then all
/// wake. A fault while binding leaves nothing awake.
class Builder {
public:
    static Ref<Object> Build(const Blueprint& blueprint, Ref<Object> parent, std::optional<Vec3> position);
    /// The blueprint's children become roots.
    static void BuildScene(const Blueprint& scene);
    static void Check(const Blueprint& blueprint);

private:
    Object& Assemble(const Blueprint& blueprint);
    Object& Make(const Blueprint& blueprint, Ref<Object> parent);

    std::vector<std::pair<Ref<Component>, const Node*>> unbound;
};

}  // namespace engine
