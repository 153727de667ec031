/*
 * Projects a chain of points to the canvas and hands each visible stretch between neighbours to
 * the draw list, whole or cut into dashes. Width and dash length are scaled by the view, so both
 * follow its zoom.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

void LineRenderer::Bind(Fields& field) {
    Renderer::Bind(field);
    field("points", points);
    field("local", local);
    field("width", width);
    field("dash", dash);
}

void LineRenderer::Draw(DrawList& list, const View& view) const {
    const auto place = [&](Vec3 point) {
        return view.ToCanvas(local ? Owner().DrawnPosition() + Owner().Axes() * point : point);
    };
    const float thickness = width * view.scale, dashLength = dash * view.scale;
    float travelled = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = place(points[i - 1]), to = place(points[i]);
        // The distance grows before a stretch can be skipped, so unseen stretches still shift the
        // pattern. With dashes of 10 and 25 travelled, the next pattern starts at -5.
        const float length = glm::distance(from, to), before = std::exchange(travelled, travelled + length);
        if (!view.area.Overlaps({glm::min(from, to) - thickness, glm::max(from, to) + thickness})) continue;
        // A dash of 0 ends here, which also keeps the loop below from stepping by nothing.
        if (dashLength < 1) {
            list.AddLine(from, to, thickness, Faded(color));
            continue;
        }
        // The pattern runs on from one stretch into the next.
        for (float start = -std::fmod(before, 2 * dashLength); start < length; start += 2 * dashLength) {
            const Vec2 head = Lerp(from, to, start / length), tail = Lerp(from, to, (start + dashLength) / length);
            list.AddLine(head, tail, thickness, Faded(color));
        }
    }
}

}  // namespace engine
