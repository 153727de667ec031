#pragma once

#include "engine/scene/Component.h"

/// How a floating thing glides away from a wading player and slows to a stop.
class Drift {
public:
    /// Nothing while it still drifts, while the player is not in the water, or stands right on it.
    void PushFromPlayer(engine::Component& floater);
    /// For when the floater is deactivated, which ends the glide.
    void Reset() { drifting = false; }
    bool IsDrifting() const { return drifting; }

private:
    engine::Sequence Glide(engine::Ref<engine::Object> floater, engine::Vec3 velocity);

    bool drifting = false;
};
