#pragma once

#include "animals/predators/ChaserAI.h"
#include "engine/audio/Audio.h"

/// The snake. It strikes back when it is hit, fears no fire, and can be killed and taken like prey.
class SnakeAI : public ChaserAI {
public:
    SnakeAI();

    void Bind(engine::Fields& field) override;
    void BeCatch() override { CatchIfBagHasRoom(); }
    void SyncDoingCaiji() override;

private:
    /// It leaves through the spot where the player stands.
    void HeadAway() override { RunFor(PlayerPosition()); }
    void SetGait(Gait gait) override;
    /// Its gaits have their own sounds.
    void Growl() override {}
    void TakeHit(int num, engine::Vec3 hitPoint) override;

    engine::AudioClip snakeIdle, snakeAttack;
};
