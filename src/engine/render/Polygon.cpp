/*
 * Cuts a convex polygon by half-planes, rewriting its corners in place, so that a rectangle is
 * four cuts in a row. The measure chooses whether position or source is compared with the line,
 * but where an edge is cut, both are interpolated along with the colour.
 */
#include "engine/render/Polygon.h"

namespace engine {

void Polygon::KeepSide(Vec2 DrawVertex::*measure, Vec2 point, Vec2 inward) {
    const auto depth = [&](const DrawVertex& vertex) { return glm::dot(vertex.*measure - point, inward); };
    if (std::ranges::all_of(Vertices(), [&](const DrawVertex& vertex) { return depth(vertex) >= 0; })) return;

    static thread_local std::array<DrawVertex, kCapacity> whole;  // Not cleared for each of a frame's many cuts.
    const size_t corners = std::exchange(count, 0);
    std::copy_n(vertices.begin(), corners, whole.begin());
    const auto keep = [&](const DrawVertex& vertex) {
        if (count < kCapacity) vertices[count++] = vertex;
    };
    for (size_t i = 0; i < corners; ++i) {
        const DrawVertex &from = whole[i], &to = whole[i + 1 < corners ? i + 1 : 0];
        const float fromDepth = depth(from), toDepth = depth(to);
        // A corner on the line is not kept here; an edge from it to the inside puts it back with a
        // share of 0.
        if (fromDepth > 0) keep(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        // Depths of 3 and -1 cut at 3 / 4 = 0.75 of the edge. One is above 0 and the other not, so
        // the divisor is never 0.
        const float share = fromDepth / (fromDepth - toDepth);
        keep({Lerp(from.position, to.position, share), Lerp(from.color, to.color, share),
              Lerp(from.source, to.source, share)});
    }
}

void Polygon::KeepInside(Vec2 DrawVertex::*measure, const Rect& rect) {
    KeepSide(measure, rect.min, {1, 0});
    KeepSide(measure, rect.min, {0, 1});
    KeepSide(measure, rect.max, {-1, 0});
    KeepSide(measure, rect.max, {0, -1});
}

}  // namespace engine
