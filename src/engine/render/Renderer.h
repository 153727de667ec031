#pragma once

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(SortingLayer, Ground, Default, Front);

/// Anything drawn in the world. Back to front: by `layer`, by `order`, by the z of the object's anchor (far first),
/// and within one anchor by `stack` and then in the order of the template.
class Renderer : public Component {
public:
    void Bind(Fields& field) override;

    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// A rig numbers its parts 10, 20, 30... Left at 0, it is that of the nearest renderer above in the same picture.
    int stack = 0;
    Color color;
};

}  // namespace engine
