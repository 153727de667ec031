#pragma once

#include "engine/scene/Object.h"

/// Marks a level as a test scene, in which no objects are placed, for as long as it lives.
class TestModel : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> uiObj;
};

/// Buttons for watching crops grow: each plays ten steps of its own mix of weather on every plot, and then a day.
class TestPlantController : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
};
