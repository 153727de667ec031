#pragma once

#include "player/throwing/Projectile.h"

/// A lit firecracker. It only startles what it passes, and explodes where it lands.
class ThrowBaozhu : public Projectile {
public:
    void OnStep() override;

    void SetBaozhuEnable(float x, float y);

private:
    bool ScaresSnakes() const override { return false; }
};
