#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/Math.h"

namespace engine {

struct DrawVertex {
    Vec2 position{0};
    Color color;
    Vec2 source{0};  ///< The point of the picture that is shown here.

    bool operator==(const DrawVertex&) const = default;
};

/// A small convex polygon that can be cut down. Clipping this way, rather than with a scissor, keeps batches whole.
class Polygon {
public:
    explicit Polygon(std::span<const DrawVertex> corners) : count(corners.size()) {
        std::ranges::copy(corners, vertices.begin());
    }

    /// Fewer than three when nothing is left.
    std::span<DrawVertex> Vertices() { return {vertices.data(), count}; }
    /// Keeps the side of the line through `point` that `inward` points to, measured by position or by source.
    void KeepSide(Vec2 DrawVertex::*measure, Vec2 point, Vec2 inward);
    void KeepInside(Vec2 DrawVertex::*measure, const Rect& rect);

private:
    /// A cut adds one corner at most, and a quad is cut seventeen times at most.
    static constexpr size_t kCapacity = 21;

    std::array<DrawVertex, kCapacity> vertices;
    size_t count;
};

}  // namespace engine
