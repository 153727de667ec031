#pragma once

#include "animals/prey/PreyAI.h"

/// The frog, which swims. In the training level it sits at a set point and walks back there after a fright.
class FrogAI : public PreyAI {
public:
    FrogAI();

    void OnTriggerEnter(engine::Collider& other) override;
    void SyncDoingCaiji() override;
    void EnterWater() override;
    void OutWater() override;

    /// Only in the training level.
    void SetTrainFrogPosition(engine::Vec3 pos);
    /// Its burrow has let it out: during the lesson it sets off for its point.
    void TrainOnCome();

protected:
    explicit FrogAI(const PreyKind& kind) : PreyAI(kind) {}

private:
    Wuping ItemInBag() const override { return Wuping::FrogMeatFresh; }
    void IdleWalk() override;

    engine::Vec3 stayPosition{0};
    bool isTrain = false;
};

/// The frog of the ghost level (huangquan). Online, each side has its own.
class FrogHqAI : public FrogAI {
public:
    FrogHqAI();

private:
    Wuping ItemInBag() const override { return Item(); }
    bool IsSharedOnline() const override { return false; }
};
