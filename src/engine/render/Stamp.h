#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// The sprites of `model`, drawn once more at another place. It lets a map show what has no object yet. The model may
/// be switched off, as a hidden object of a pool is: the parts of it that are switched on are drawn.
struct Stamp {
    Ref<Object> model;
    Vec3 position{0};
    /// What the copy's own scale would be, where it is not the model's: objects of one template are placed at many
    /// sizes, and mirrored. A model shrunk to nothing stays so.
    std::optional<Vec3> scale;
};

}  // namespace engine
