#pragma once

#include "engine/scene/Object.h"

/// A felled tree's crown and its shadow slide to where its fallen trunk lies, at 13 units a second. One frame of the
/// fall: true once the crown is there.
bool FallCrownTowards(engine::Object& crown, engine::Object& shadow, engine::Vec3 trunk);

/// Where a crown and its shadow stand on the upright tree, so that a tree shown again stands up again.
struct StandingCrown {
    engine::Vec3 top{0}, shadow{0};

    void Remember(const engine::Object& crown, const engine::Object& crownShadow) {
        top = crown.LocalPosition();
        shadow = crownShadow.LocalPosition();
    }
    void Raise(engine::Object& crown, engine::Object& crownShadow) const {
        crown.SetLocalPosition(top);
        crownShadow.SetLocalPosition(shadow);
    }
};
