#pragma once

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// The sprites of `model`, drawn once more at another place. It lets a map show what has no object yet. The model may
/// be switched off, as a hidden object of a pool is: the parts of it that are switched on are drawn.
struct Stamp {
    Ref<Object> model;
    Vec3 position{0};
};

}  // namespace engine
