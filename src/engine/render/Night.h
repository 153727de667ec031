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

}  // namespace engine
