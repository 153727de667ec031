#pragma once

#include "player/throwing/Projectile.h"

/// A thrown stone. It kills frogs and skinks, stings predators, and rolls a little before it comes to rest.
class ThrowStone : public Projectile {
public:
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetStoneEnable(float x, float y);
    /// It was caught in the air.
    void ResetStone() { PutAway(); }

private:
    void HitPredator(BaseAI& animal, std::string_view tag) override;
    void HitPrey(BaseAI& animal, std::string_view tag) override;
    void HitInTraining(BaseAI& animal, std::string_view tag);
    void Roll();
    void ComeToRest();
    bool Breaks() const;

    bool gunStart = false;  ///< It is rolling.
};
