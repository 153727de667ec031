#pragma once

#include "engine/Math.h"

namespace engine {

class Object;

/// How the world is laid on the canvas for one picture.
struct View {
    /// The sine and the cosine of the camera's pitch.
    static constexpr float kTilt = 0.70710678f;

    Vec3 eye{0};      ///< A point that is seen in the middle of `area`.
    Rect area;        ///< In canvas units.
    float scale = 1;  ///< Canvas units to the world unit.
    bool topDown = false;
    /// Draws what is seen as if it stood `stretch` times as large about `pivot`, as a stamp of another size is drawn.
    /// Only sprites heed it.
    Vec3 stretch{1}, pivot{0};

    /// A world offset along the screen, still in world units.
    Vec2 Flatten(Vec3 offset) const { return {offset.x, topDown ? offset.z : kTilt * (offset.y + offset.z)}; }
    Vec2 ToCanvas(Vec3 point) const { return area.Center() + Flatten(pivot + stretch * (point - pivot) - eye) * scale; }
    /// Where an object is drawn, or a copy of it `shift` away in the world.
    Vec2 ToCanvas(const Object& object, Vec3 shift = Vec3(0)) const;
    /// Whether something that reaches this far along the screen from a point may be in view.
    bool MaySee(Vec3 point, float reach) const {
        const Vec2 outside = (glm::abs(Flatten(point - eye)) - reach) * scale - area.Size() * 0.5f;
        return outside.x < 0 && outside.y < 0;
    }
};

}  // namespace engine
