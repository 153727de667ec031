/*
 * Draws a string centred on its object. The layout is made again only when text or style changes;
 * the style's size includes the view's scale, so another zoom also lays it out anew.
 */
#include "engine/render/WorldText.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

void WorldText::Bind(Fields& field) {
    Renderer::Bind(field);
    field("text", text);
    field("size", size);
    field("bold", bold);
    field("outline", outline);
}

float WorldText::Reach() const {
    return static_cast<float>(text.size()) * size * Affine{UprightAxes()}.Magnification() / 2;
}

void WorldText::Draw(DrawList& list, const View& view) const {
    const TextStyle style{.size = size * view.scale, .bold = bold, .align = 0.5f};
    if (text != laidOutText || style != laidOutStyle) {
        layout = TextLayout(text, style);
        laidOutText = text;
        laidOutStyle = style;
    }
    glm::mat2 axes = UprightAxes();
    // A negative determinant means that the axes mirror; turning the first one round makes the
    // letters read forwards.
    if (glm::determinant(axes) < 0) axes[0] = -axes[0];
    const Affine transform = Affine{axes, view.ToCanvas(Owner())} * Affine::Move(-layout.Size() / 2.f);
    list.AddText(layout, transform, Faded(color), outline);
}

}  // namespace engine
