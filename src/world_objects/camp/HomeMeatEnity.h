#pragma once

#include "core/Wuping.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

/// One of the places where a camp shows its stored meat.
class HomeMeatEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetMeat(Wuping kind);
    void Disable();

private:
    engine::Ref<engine::SpriteRenderer> meatSprite;
};
