#pragma once

#include "engine/scene/Component.h"

/// The loading scene: picks a tip, and after a moment goes on to the level or back to level select.
class LoadingManager : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

private:
    static void GoToOtherScene();

    float loadingTime = 3;
};
