#pragma once

/// The steps of the training, in order.
namespace TrainStep {

enum : int {
    GetLeaves = 1,
    GetRattans,
    LiftLog,
    CarryLog,
    BuildCamp,  // 5
    Drink,
    PickStone,
    CatchFrog,
    ShootBird,
    GetStick,  // 10
    GetHay,
    GetResin,
    GetFirewood,
    BuildFire,
    Cook,  // 15
    Eat,
    MakeTrap,
    TakeTorch,
    PlaceTrap,
    Sleep,  // 20
    CheckTrap,
    Store,
    ShowMap,
    Farewell
};

}  // namespace TrainStep
