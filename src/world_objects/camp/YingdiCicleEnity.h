#pragma once

#include "engine/scene/Component.h"

class BaseYingdiWupi;

/// The trigger round a camp (yingdi), a child of its building. Whoever is inside has that camp as the current one.
class YingdiCicleEnity : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Makes it the player's camp, unless it is still being built.
    void EnterYingdiCircle();

private:
    engine::Ref<BaseYingdiWupi> Camp() const;
    void LeaveYingdiCircle();
};
