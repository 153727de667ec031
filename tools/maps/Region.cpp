/*
 * Turns descriptions of discs, bands and polygons into points on the ground and measures how far a
 * place lies from them. Shape::Read does the shaping once: it cuts corners, then may walk the
 * outline and shift each step by noise, so later queries need only the points, the radius and the
 * closed flag. Shape::Outward and Region::DistanceTo both build on Shape::DistanceTo and rely on
 * its sign.
 */
#include "maps/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kDetail = 3;
constexpr float kWanderLength = 14;

float Lattice(int x, int z, std::uint32_t seed) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(z) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // The top 16 bits, 0 to 65535, map onto -1 to 1.
    return static_cast<float>(bits >> 16) / 32767.5f - 1;
}

/// Cuts every corner once.
std::vector<Point> Rounded(const std::vector<Point>& points, bool closed) {
    std::vector<Point> rounded;
    if (!closed) rounded.push_back(points.front());
    // An open path has one segment fewer than points and keeps its two ends; a closed one wraps
    // round to its first point. Either way n points become 2n.
    for (size_t i = 0; i + !closed < points.size(); ++i) {
        for (const float share : {0.25f, 0.75f}) {
            rounded.push_back(engine::Lerp(points[i], points[(i + 1) % points.size()], share));
        }
    }
    if (!closed) rounded.push_back(points.back());
    return rounded;
}

float DistanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    // A segment of no length, such as a disc's centre, would divide zero by zero here.
    const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, engine::Lerp(from, to, share));
}

}  // namespace

float Noise(Point point, std::uint32_t seed) {
    // Floor, unlike a plain cast, also rounds down below zero: -0.5 lies in cell -1 with share
    // 0.5.
    const Point corner = glm::floor(point);
    const Point share = glm::smoothstep(Point(0), Point(1), point - corner);
    const auto row = [&](int z) {
        const int x = static_cast<int>(corner.x);
        return engine::Lerp(Lattice(x, z, seed), Lattice(x + 1, z, seed), share.x);
    };
    return engine::Lerp(row(static_cast<int>(corner.y)), row(static_cast<int>(corner.y) + 1), share.y);
}

Shape Shape::Read(const engine::Node& node) {
    if (node.kind == engine::Node::Kind::List) {
        const engine::Vec3 disc = node.AsVec3();
        return {{Point(disc.x, disc.y)}, disc.z};
    }
    node.AllowOnly({"path", "polygon", "radius", "rough"});
    Shape shape{.closed = node.Find("polygon") != nullptr};
    for (const engine::Node& point : node[shape.closed ? "polygon" : "path"].AsList()) {
        shape.points.push_back(point.AsVec2());
    }
    if (shape.points.size() < 2) node.Fail("needs at least two points");
    if (const engine::Node* radius = node.Find("radius")) shape.radius = radius->AsFloat();
    shape.points = Rounded(Rounded(shape.points, shape.closed), shape.closed);
    if (const engine::Node* rough = node.Find("rough")) {
        // Long segments need points in between before they can bend.
        shape.points = shape.Walk(kDetail);
        // Two seeds let x and z wander independently.
        for (Point& point : shape.points) {
            point += Point(Noise(point / kWanderLength, 1), Noise(point / kWanderLength, 2)) * rough->AsFloat();
        }
    }
    return shape;
}

float Shape::DistanceTo(Point point) const {
    float nearest = kFar;
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        // The last point of an open path pairs with itself, which is how a disc gets its distance.
        const Point from = points[i], to = i + 1 < points.size() ? points[i + 1] : closed ? points.front() : from;
        nearest = std::min(nearest, DistanceToSegment(point, from, to));
        // Each edge crossed to the right of the point flips inside. An edge counts only if its
        // ends lie on different sides in y, so the division below is never by zero.
        const bool level = (from.y > point.y) != (to.y > point.y);
        if (closed && level && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
    }
    return (inside ? -nearest : nearest) - radius;
}

Point Shape::Outward(Point point) const {
    const auto slope = [&](Point step) { return DistanceTo(point + step) - DistanceTo(point - step); };
    return engine::Normalized(Point(slope({kDetail, 0}), slope({0, kDetail})));
}

// Needs at least one point and a step above zero, or the inner loop would not end.
std::vector<Point> Shape::Walk(float step) const {
    std::vector<Point> steps{points.front()};
    // The distance left to the next point carries over corners: with step 3 and a first segment of
    // 4, the second point lies 2 into the next segment.
    float owed = step;
    for (size_t i = 0; i + !closed < points.size(); ++i) {
        Point at = points[i];
        const Point to = points[(i + 1) % points.size()];
        while (glm::distance(at, to) >= owed) {
            steps.push_back(at = engine::MoveTowards(at, to, owed));
            owed = step;
        }
        owed -= glm::distance(at, to);
    }
    return steps;
}

float Region::DistanceTo(Point point) const {
    float nearest = kFar;
    for (const Shape& shape : shapes) nearest = std::min(nearest, shape.DistanceTo(point));
    return nearest;
}

engine::Rect Region::Bounds(float margin) const {
    // Starts inside out so that the first point sets both corners; an empty region returns it that
    // way.
    engine::Rect bounds{Point(kFar), Point(-kFar)};
    for (const Shape& shape : shapes) {
        for (const Point point : shape.points) {
            bounds.min = glm::min(bounds.min, point - shape.radius - margin);
            bounds.max = glm::max(bounds.max, point + shape.radius + margin);
        }
    }
    return bounds;
}
