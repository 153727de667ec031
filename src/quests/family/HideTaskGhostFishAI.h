#pragma once

#include "animals/BaseAI.h"

/// The strange fish of StrangeFish, swimming in its rock pool. Only while the line waits for it (its copy of the stage
/// is 2) is it drawn to a float and can be caught: it is the hungry fish that the grey one in the trap was a glimpse
/// of. Caught at any other stage it slips the hook and swims on.
class HideTaskGhostFishAI : public BaseAI {
public:
    HideTaskGhostFishAI();

    void Bind(engine::Fields& field) override;
    void OnStep() override;

    /// Starts it swimming about `homePos`.
    void BeActive(engine::Vec3 homePos) override;
    void BeDanger() override;
    void BeCatch() override;
    void StopMove() override { fishingStopMove = true; }
    void EnterWater() override { SetInWater(true); }
    void OutWater() override { SetInWater(false); }
    void SetTaskEnd(int end) { taskEnd = end; }

private:
    bool IsSharedOnline() const override { return false; }
    void IdleWalk();
    bool SeesFloat() const;

    engine::Vec3 centerPos{-310.49f, 0, 176.4f};
    float distance = 1;  ///< Half the side of the square that it swims in.
    bool fishingStopMove = false;
    int taskEnd = 0;  ///< The stage that the pool gave it when it was shown.
};
