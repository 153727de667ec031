#pragma once

#include <cstdint>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"

/// One task of the task board.
struct TaskParam {
    static constexpr int kAnyTime = 0;
    static constexpr int kAtNight = 1;
    static constexpr int kInRain = 2;

    int weather = kAnyTime;  ///< When progress counts.
    TaskType taskType{};
    Wuping wp{};      ///< The item, food or animal, for the kinds of task that name one.
    BuildThing bt{};  ///< The thing to build.
    int currentNum = 0;
    int totalNum = 1;
    int diff = 1;  ///< Difficulty in stars.

    // Rewards: gold carrots, food, water, stamina and health.
    int addGoldRadish = 0;
    int addShiwu = 0;
    int addWater = 0;
    int addTili = 0;
    int addHealth = 0;

    // Filled only when finished tasks are read back.
    int level = 0;
    std::int64_t finishTime = 0;  ///< yyyyMMddHHmm.

    bool IsFinished() const { return currentNum >= totalNum; }
    bool operator==(const TaskParam&) const = default;
};
