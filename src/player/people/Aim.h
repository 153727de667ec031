#pragma once

#include <utility>

#include "player/PlayerEnums.h"

/// The survivor's aim, from the moment he draws until what he threw has landed, and the weapon that is on its way out
/// of his hand while the throwing pose plays.
class Aim {
public:
    /// From the aim until the projectile has finished.
    bool IsAiming() const { return aiming; }
    void Draw() { aiming = true; }
    void Lower() { aiming = false; }

    /// The throwing pose releases it when its clip says so.
    void Throw(HandThing weapon) { throwing = weapon; }
    HandThing Release() { return std::exchange(throwing, HandThing::None); }

private:
    bool aiming = false;
    HandThing throwing = HandThing::None;
};
