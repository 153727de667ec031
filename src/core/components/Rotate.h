#pragma once

#include "engine/scene/Component.h"

/// Spins its object about the vertical axis, on game time.
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

    void OnFrame() override;
};
