#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A line through world points.
class LineRenderer : public Renderer {
public:
    void Bind(Fields& field) override;
    void Draw(DrawList& list, const View& view) const override;

    std::vector<Vec3> points;
    bool local = false;  ///< The points are relative to the object.
    float width = 0.05f;
    float dash = 0;  ///< Length of the dashes and of the gaps; 0 is solid.
};

}  // namespace engine
