#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct View;

/// Darkness over the whole world and under the interface, with a hole at every Light.
class NightLayer : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DrawAll(DrawList& list, const View& view);

    Color color = kClear;
};

/// A soft 2:1 elliptical hole in the night, with a warm glow, around its object's place on the screen.
class Light : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The hole's full width in world units, times the object's x scale.
    float width = 5;
};

/// Curtains of light that hang across the top of the night and drift slowly along it, the brighter the darker the
/// night is. They fade from `color` at their lower hem to `upper` above.
class Veil : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Behind what stands on the ground, which the night then darkens with them.
    static void DrawAll(DrawList& list, const View& view);

    Color color = kClear, upper = kClear;
    /// How far down the screen the curtains reach, as a share of its height.
    float reach = 0.6f;
};

}  // namespace engine
