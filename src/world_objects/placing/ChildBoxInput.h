#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

/// One cell of a footprint. It asks what it overlaps rather than counting contacts, so that a solid which is hidden or
/// destroyed under it stops blocking.
class ChildBoxInput : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    void SetInWater(bool water, bool outSea);
    bool IfCanPut() const;
    /// Turns green, or red where it may not stand or `blocked` says so for the whole footprint.
    void Check(bool blocked = false);

private:
    enum class Ground { Land, Water, OpenSea };

    engine::Ref<engine::SpriteRenderer> spriteRender;
    engine::Ref<engine::Collider> area;
    Ground wanted = Ground::Land;
    bool isGreen = true;
    bool alphaDown = true;
};
