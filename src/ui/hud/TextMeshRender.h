#pragma once

#include "engine/render/WorldText.h"

/// Lays its object's text over the ground and under everything that stands.
class TextMeshRender : public engine::Component {
public:
    void OnCreate() override;
};
