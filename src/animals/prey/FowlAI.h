#pragma once

#include "animals/BaseAI.h"
#include "engine/audio/Audio.h"

/// A slow bird that potters about its home. Startled, it flies off the way it faces and is gone until its home is next
/// shown. Only an arrow kills it.
class FowlAI : public BaseAI {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeActive(engine::Vec3 homePos) override;
    void BeHidden() override;
    /// Takes off at once.
    void BeDanger() override;
    void BeDie(DieType dieType) override;
    void BeCatch() override;
    void SyncDoingCaiji() override;

protected:
    /// One that `swims` sits on the water, splashes when it takes off, and sinks under the surface when it is dead.
    FowlAI(Wuping marker, bool swims);

    virtual bool IsStartledBy(const engine::Collider& other) const { return IsPlayerBody(other); }

private:
    void ShowAnimStatusOnline() override;
    void FollowHost();
    void IdleWalk();
    void SetAirborne(bool airborne);
    void Climb();
    void Drop();

    Wuping marker;
    bool swims;
    Wuping fishType{};   ///< The item that it gives.
    float distance = 1;  ///< Half the side of the square that it walks in.
    engine::AudioClip yeyaIdleClip, yeyaFlyClip;

    engine::Vec3 centerPos{0};
    float dangerTime = 0;      ///< Seconds until a startled bird takes off.
    float dangerLastTime = 0;  ///< Seconds of flight left.
};

/// The wild duck.
class YeyaAI : public FowlAI {
public:
    YeyaAI() : FowlAI(Wuping::YeyaObj, true) {}
};

/// The hoatzin chick, which the wife hears and startles.
class ChujiAI : public FowlAI {
public:
    ChujiAI() : FowlAI(Wuping::ChujiObj, false) {}
    void BeActive(engine::Vec3 homePos) override;

private:
    bool IsStartledBy(const engine::Collider& other) const override;
};
