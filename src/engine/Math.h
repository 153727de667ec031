#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

/// Ground is x/z and y is up. Angles are in degrees everywhere.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Components may leave 0..1 while a fade overshoots; they are clamped only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle from its lowest to its highest corner.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};
};

inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

/// The same direction with length 1; a zero vector stays zero.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vector(0);
}

/// Steps from `from` to `to` by at most `maxStep`, never past it.
template <class Value>
Value MoveTowards(Value from, Value to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// `t` is clamped to 0..1.
template <class Value>
Value Lerp(Value from, Value to, float t) {
    return from + (to - from) * glm::clamp(t, 0.f, 1.f);
}

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The int nearest to `number`: what a crafted file or an overflowing sum gives is held at the ends of the range,
/// where it would otherwise wrap round to a number of the other sign.
constexpr int ClampToInt(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

constexpr int SaturatingSum(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

}  // namespace engine
