#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Light;
}

/// A light that stays with a fire or a torch bearer, and goes out when that is gone.
class NightPoint : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    void SetRightPosition();
    /// In world units.
    void SetWidth(float width);

    engine::Ref<engine::Object> target;

private:
    engine::Ref<engine::Light> light;
};
