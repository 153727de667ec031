#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture in the world, with its pivot on its object. It faces the camera, scaled and turned by the x and y of the
/// object's axes, unless it is flat.
class SpriteRenderer : public Renderer {
public:
    void Bind(Fields& field) override;
    float Reach() const override;
    void Draw(DrawList& list, const View& view) const override;
    /// A flat one's reaches as far as its picture does.
    float Behind() const override;
    /// The rectangle that it covers on the screen, in world units along it (`View::Flatten`), without sway or pulse.
    Rect Area() const;

    Sprite sprite;
    /// Lies on the ground: the picture's y runs along z, so a circle covers a circle of ground.
    bool flat = false;
    /// Replaces the sprite's pivot; (0.5, 0) is the middle of its bottom edge.
    std::optional<Vec2> pivot;
    /// Degrees it leans to and fro in the wind. Only drawing knows, so it costs nothing off screen.
    float sway = 0;
    /// The share by which it swells and shrinks (ripples, embers), likewise.
    float pulse = 0;

protected:
    /// Draws it as if its object stood `shift` further on in the world.
    void DrawAt(DrawList& list, const View& view, Vec3 shift) const;

private:
    Vec2 PivotPoint() const;
};

}  // namespace engine
