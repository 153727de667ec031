#pragma once

#include "animals/predators/PredatorKinds.h"

/// The bear that guards the little turtles. Its quest names and wakes it. It goes back to its post when it loses the
/// player, and leaves for good only when it is beaten.
class TurtleBearAI : public BearAI {
public:
    void BeHidden() override { BaseAI::BeHidden(); }

private:
    bool IsSharedOnline() const override { return false; }
    void Leave() override;
    void TakeHit(int num, engine::Vec3 hitPoint) override;
    engine::Sequence TriggerTheTurtleTask();
};
