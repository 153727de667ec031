#pragma once

#include "animals/BaseAI.h"

/// A fish of any harmless kind. It swims about its home, darts when frightened and is drawn to a fishing float. Out of
/// water it swims on, but can be neither seen nor touched.
class FishAI : public BaseAI {
public:
    FishAI();

    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void BeActive(engine::Vec3 homePos) override;
    void BeDanger() override;
    void BeDie(DieType dieType) override;
    void BeCatch() override;
    void SyncDoingCaiji() override;
    /// A float holds it, until it is frightened or killed.
    void StopMove() override { fishingStopMove = true; }
    void EnterWater() override { SetInWater(true); }
    void OutWater() override { SetInWater(false); }

private:
    void ShowAnimStatusOnline() override;
    void FollowHost();
    void CalmDown();
    void IdleWalk();
    bool SeesFloat() const;
    void ShowSmoke(bool shown);

    Wuping fishType{};
    float distance = 1;                    ///< Half the side of the square that it swims in.
    engine::Ref<engine::Object> smokeObj;  ///< The cuttlefish's ink.

    engine::Vec3 centerPos{0};
    float dangerTime = 0;  ///< Seconds of fright left.
    bool fishingStopMove = false;
    bool produceDiamond = false;  ///< It has swallowed the treasure map's gem.
};
