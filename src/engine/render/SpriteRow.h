#pragma once

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// One picture drawn `count` times, `step` apart in the world, as if each copy were a renderer of its own on an object
/// there: a run of tiles that join edge to edge, such as the open sea, takes one object rather than one a tile. The
/// copies sort together, by the object's z, so a step should keep to one z.
class SpriteRow : public SpriteRenderer {
public:
    void Bind(Fields& field) override;
    float Reach() const override;
    float PieceReach() const override { return SpriteRenderer::Reach(); }
    void Draw(DrawList& list, const View& view) const override;

    int count = 1;
    Vec3 step{0};
};

}  // namespace engine
