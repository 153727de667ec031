#pragma once

#include <cmath>

#include "engine/Math.h"

namespace engine {

/// A transform of the plane. `(a * b)(point)` is `a(b(point))`.
struct Affine {
    glm::mat2 axes{1};
    Vec2 origin{0};

    static Affine Move(Vec2 offset) { return {glm::mat2(1), offset}; }
    static Affine Scale(Vec2 scale) { return {glm::mat2(scale.x, 0, 0, scale.y)}; }
    static Affine Scale(float scale) { return {glm::mat2(scale)}; }
    /// Anticlockwise.
    static Affine Rotate(float degrees) {
        const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
        return {glm::mat2(cosine, sine, -sine, cosine)};
    }

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    Affine operator*(const Affine& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }

    /// How much it stretches the axis that it stretches more.
    float Magnification() const { return glm::max(glm::length(axes[0]), glm::length(axes[1])); }
    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center()), half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
        return {center - reach, center + reach};
    }
};

}  // namespace engine
