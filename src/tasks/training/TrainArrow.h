#pragma once

#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
}

/// The arrow at the player's feet that shows the way. It pulses, and fades once he is nearly there.
class TrainArrow : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    void PointAt(engine::Vec3 target);
    void Hide() { Owner().SetActive(false); }

private:
    void FollowPlayer();

    engine::Ref<engine::SpriteRenderer> arrowSprite;
    engine::Vec3 targetVe3{0};
    bool arrowColorDown = true;
};
