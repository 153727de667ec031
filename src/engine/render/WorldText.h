#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// Text that stands in the world, centred on its object. It never reads mirrored.
class WorldText : public Renderer {
public:
    void Bind(Fields& field) override;
    float Reach() const override;
    void Draw(DrawList& list, const View& view) const override;

    std::string text;
    float size = 0.3f;  ///< Height of the letters in world units.
    bool bold = true;
    Color outline = kClear;

private:
    mutable TextLayout layout;
    mutable std::string laidOutText;
    mutable TextStyle laidOutStyle;
};

}  // namespace engine
