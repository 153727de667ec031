#pragma once

#include <vector>

#include "core/records/TaskParam.h"
#include "engine/scene/Component.h"

/// The task board as the world sees it: the hooks through which the game reports what the player does, each counted
/// for the open task with the same goal. The board itself is `tasks::TaskManager`; none in a scene without one.
class TaskManager {
public:
    static inline engine::Implementer<TaskManager> instance;

    void CheckGetSomeThing(Wuping wp, int num) { Advance({.taskType = TaskType::GetSomeThing, .wp = wp}, num); }
    void CheckEatSomeThing(Wuping wp, int num) { Advance({.taskType = TaskType::EatSomeThing, .wp = wp}, num); }
    void CheckBuildSomeThing(BuildThing bt, int num) { Advance({.taskType = TaskType::BuildSomeThing, .bt = bt}, num); }
    void CheckCookSomeThing(Wuping wp, int num) { Advance({.taskType = TaskType::CookSomeThing, .wp = wp}, num); }
    void CheckFightSomeThing(Wuping wp, int num) { Advance({.taskType = TaskType::FightSomething, .wp = wp}, num); }
    void CheckCatchThingByStone(Wuping wp, int num) {
        Advance({.taskType = TaskType::CatchThingByStone, .wp = wp}, num);
    }
    void CheckCatchThingByZhucha(Wuping wp, int num) {
        Advance({.taskType = TaskType::CatchThingByZhucha, .wp = wp}, num);
    }
    void CheckCatchThingByGong(Wuping wp, int num) { Advance({.taskType = TaskType::CatchThingByGong, .wp = wp}, num); }
    void CheckCatchThingByBaozhu(Wuping wp, int num) {
        Advance({.taskType = TaskType::CatchThingByBaozhu, .wp = wp}, num);
    }
    void CheckCatchThingByTrap(Wuping wp, int num) { Advance({.taskType = TaskType::CatchThingByTrap, .wp = wp}, num); }
    void CheckSlideFloorWood(int num) { Advance({.taskType = TaskType::SlideFloorWood}, num); }
    void CheckSlideFloorStone(int num) { Advance({.taskType = TaskType::SlideFloorStone}, num); }
    void CheckDrinkWaterInRiver(int num) { Advance({.taskType = TaskType::DrinkWaterInRiver}, num); }
    void CheckDrinkWaterInBox(int num) { Advance({.taskType = TaskType::DrinkWaterInBox}, num); }
    void CheckEatFruit(int num) { Advance({.taskType = TaskType::EatFruit}, num); }
    void CheckEatMeat(int num) { Advance({.taskType = TaskType::EatMeat}, num); }
    void CheckEatCo3(int num) { Advance({.taskType = TaskType::EatCo3}, num); }
    void CheckAddFireWood(int num) { Advance({.taskType = TaskType::AddFireWood}, num); }
    void CheckTrustShiwu(int num) { Advance({.taskType = TaskType::TrustShiwu}, num); }
    void CheckTrustWater(int num) { Advance({.taskType = TaskType::TrustWater}, num); }
    void CheckTrustTili(int num) { Advance({.taskType = TaskType::TrustTili}, num); }
    void CheckTrustHealth(int num) { Advance({.taskType = TaskType::TrustHealth}, num); }

    /// Pays and drops the finished tasks and stores the countdown. Gives the tasks to store, finished ones included.
    virtual std::vector<TaskParam> SaveTasksAndChangeUI() = 0;
    virtual void HideTaskBig() = 0;

    bool isOpen = false;  ///< The big board.

protected:
    ~TaskManager() = default;

    /// Counts `num` for the open task that has the same goal as `deed`.
    virtual void Advance(const TaskParam& deed, int num) = 0;
};
