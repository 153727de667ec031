#pragma once

#include "engine/scene/Component.h"

/// A leaf that now and then blows across the title, from where its template puts it to beyond the left edge.
class HomeLeaf : public engine::Component {
public:
    void OnCreate() override;

private:
    engine::Sequence KeepFalling();
    engine::Sequence Fall();
    void ChangeSpeed();

    engine::Vec3 speed{0};
    float rotaSpeed = 0;
    float changeTime = 0;  ///< Until the next gust.
};
