#include "engine/render/SpriteRow.h"

#include "engine/assets/Fields.h"

namespace engine {

void SpriteRow::Bind(Fields& field) {
    SpriteRenderer::Bind(field);
    field("count", count);
    field("step", step);
}

float SpriteRow::Reach() const {
    const Vec3 span = glm::abs(step) * static_cast<float>(std::max(count - 1, 0));
    return SpriteRenderer::Reach() + std::max(span.x, span.y + span.z);
}

void SpriteRow::Draw(DrawList& list, const View& view) const {
    // Each copy is placed as an object of its own would be, so that it draws the same pixels.
    for (int copy = 0; copy < count; ++copy) DrawAt(list, view, step * static_cast<float>(copy));
}

}  // namespace engine
