#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// What a texture camera saw. It is painted when something first shows it.
struct CameraPicture {
    DrawList list;
    Vec2 size{0};
    int number = 0;  ///< Counts the camera's pictures.
};

}  // namespace engine
