#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Renderer;
}

/// Fades every picture of an object and its children to nothing, within a second.
engine::Sequence FadeOut(engine::Ref<engine::Object> object);
/// Fades these pictures together to nothing, within a second.
engine::Sequence FadeOut(std::vector<engine::Ref<engine::Renderer>> renderers);
