#pragma once

#include "animals/predators/ChaserAI.h"

/// A fish that bites a player who is in the water, and dies and is taken like any other fish. Out of water it neither
/// notices nor bites.
class BitingFishAI : public ChaserAI {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    void BeActive(engine::Vec3 homePos) override;
    void BeDie(DieType dieType) override;
    void BeCatch() override { CatchIfBagHasRoom(); }
    void SyncDoingCaiji() override;
    void SetWolfDamage(int, engine::Vec3) override {}
    void EnterWater() override { SetInWater(true); }
    void OutWater() override { SetInWater(false); }

protected:
    using ChaserAI::ChaserAI;

    /// The player has come close, and it has just noticed him.
    virtual void OnPlayerNear() {}

private:
    void OutOfDanger() override;
    void HeadAway() override;
    bool CanBitePlayer() const override;
};

/// The piranha, which roams until it notices the player.
class ShirenyuAI : public BitingFishAI {
public:
    ShirenyuAI();

private:
    void Rest() override;
    bool MakesSplash() const override;
    bool FollowsPartner() const override;
};

/// The stonefish, which lies still and strikes without warning.
class ShitouyuAI : public BitingFishAI {
public:
    ShitouyuAI();

private:
    void OnPlayerNear() override { Charge(); }
};
