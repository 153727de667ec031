#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Node.h"

/// Points of a map are x and z on the ground.
using Point = engine::Vec2;

/// Smooth noise from -1 to 1 whose hills are about one unit wide.
float Noise(Point point, std::uint32_t seed);

/// A disc (one point), a winding band (several) or a polygon.
struct Shape {
    std::vector<Point> points;
    float radius = 0;
    bool closed = false;

    /// `[x, z, radius]`, `{path: [[x, z], ...], radius: r}` or `{polygon: [[x, z], ...]}`. Paths and polygons are
    /// rounded off, and `rough: n` makes them wander by up to that far.
    static Shape Read(const engine::Node& node);

    /// Negative inside.
    float DistanceTo(Point point) const;
    /// The direction in which the distance grows.
    Point Outward(Point point) const;
    /// Evenly spaced points along the path, or around the polygon.
    std::vector<Point> Walk(float step) const;
};

/// The union of some shapes.
struct Region {
    std::vector<Shape> shapes;

    /// Negative inside; very large for an empty region.
    float DistanceTo(Point point) const;
    engine::Rect Bounds(float margin) const;
};
