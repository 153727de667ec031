#pragma once

#include "engine/scene/Component.h"

/// While the player stands in this object's trigger, the camera frames the view off him by `offset`: so that a tall
/// thing just beyond him, such as a statue behind the circle he stands on, is seen whole.
class CameraLead : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    engine::Vec3 offset{0};
};
