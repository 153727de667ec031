#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

/// Holds a water surface at a set transparency while it is enabled; disabled, it leaves the surface as it last was.
class WaterScaler : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnLateFrame() override { Apply(); }
    /// Its last value stays.
    void OnDisable() override { Apply(); }

    float transparency = 0.4f;  ///< From 0, clear, to 1.
    float strength = 1;         ///< The surface's alpha for each unit of transparency.

private:
    void Apply();

    engine::Ref<engine::SpriteRenderer> surface;
};
