#pragma once

#include "world_objects/BaseWupi.h"

/// Looking at this hole starts CatchTurtle. A big water trap in the pond beside it ends the line.
class HideTaskTurtleHoleWupi : public BaseWupi {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void LookDetail() override;
};
