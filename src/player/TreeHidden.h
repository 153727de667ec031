#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

/// A tree or a building that turns see-through while the player stands behind it. A solid one costs nothing per frame.
class TreeHidden : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnDisable() override;

    /// Called in every frame in which it hides the player.
    void Hidden();

    bool buildOk = true;  ///< False while it is being placed.

private:
    engine::Sequence TurnSolidAgain();
    void SetAlpha(float value);

    /// What fades. Left out, every standing sprite below this object.
    std::vector<engine::Ref<engine::SpriteRenderer>> render;
    float alpha = 1;
    float stopTime = 0;
    bool fading = false;
};
