#pragma once

#include "animals/BaseAI.h"

/// A crayfish of Catch100Longxia, crawling in the water about its mound. The first touch starts the line; after that
/// it only backs away. It is no catch itself: the line counts the crayfish that rods, traps and containers give.
/// Each side of an online game has its own.
class HideTaskXiaolongxiaAI : public BaseAI {
public:
    HideTaskXiaolongxiaAI();

    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void BeActive(engine::Vec3 homePos) override;
    void BeDanger() override;
    void EnterWater() override { SetInWater(true); }
    void OutWater() override { SetInWater(false); }

private:
    bool IsSharedOnline() const override { return false; }
    void CalmDown();
    void IdleWalk();

    engine::Vec3 centerPos{0};
    float dangerTime = 0;  ///< Seconds of fright left.
    float distance = 1;    ///< Half the side of the square that it crawls in.
    Wuping fishType{};
};
