#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// Text that stands in the world, centred on its object. It never reads mirrored.
class WorldText : public Renderer {
public:
    void Bind(Fields& field) override;

    std::string text;
    float size = 0.3f;  ///< Height of the letters in world units.
    bool bold = true;
    Color outline = kClear;
};

}  // namespace engine
