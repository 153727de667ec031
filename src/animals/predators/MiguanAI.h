#pragma once

#include "animals/predators/PredatorAI.h"

/// The ratel. It runs from spikes and fire; beaten, it more often dies than flees, and the player carries it off.
class MiguanAI : public PredatorAI {
public:
    MiguanAI();

    void RunAboutCiAndFire() override;
    void BeCatch() override;
    void SyncDoingCaiji() override;

private:
    int DrawTrapStrength() const override;
    void BeBeaten() override;
    void ShowDeath() override { DieInTheOpen(); }
    void HandOverCarcass(engine::Vec3 position);
};
