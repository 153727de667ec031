#pragma once

#include <vector>

#include "core/records/TaskParam.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine
class TaskBigItem;
class TaskSmallItem;

/// The task board: up to three tasks, a countdown to the next, and the hooks through which the game reports what the
/// player does. A finished task keeps its slot until a save pays its gold. The board is idle on the training level and
/// on the second player's game.
class TaskManager : public engine::Singleton<TaskManager> {
public:
    static constexpr size_t kSlots = 3;

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// Adds a task if a slot is free.
    void ProduceNewTask();
    /// Replaces the task in a slot by a different one.
    void ChangeNewTask(int slot);
    /// Pays and drops the finished tasks and stores the countdown. Gives the tasks to store, finished ones included.
    std::vector<TaskParam> SaveTasksAndChangeUI();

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

    /// Opens the small board for a while, or closes it.
    void ShowSmallTaskBoard();
    /// While the small board is closed, swaps its icon for the one that tells of progress.
    void ShowTaskDoing();
    /// Opens the small board because a hidden quest has advanced.
    void HideTaskAutoOpenTaskBoard();
    void ShowTaskBig();
    void HideTaskBig();

    /// Shows `tasks` on the rows and cards.
    void InitTasks();

    std::vector<TaskParam> tasks;  ///< By slot.
    bool isOpen = false;           ///< The big board.

private:
    /// Counts `num` for the open task that has the same goal as `deed`.
    void Advance(const TaskParam& deed, int num);
    void RecountTaskNum(size_t slot);
    void CountSecond();
    void ShowTimes();
    void SetSmallBoardOpen(bool open);

    std::vector<engine::Ref<TaskSmallItem>> smallItems;
    std::vector<engine::Ref<TaskBigItem>> bigItems;
    std::vector<engine::Ref<engine::Text>> timeTexts;
    engine::Ref<engine::Object> taskSmallBoard, smallTimeRect, taskIconObj, taskOpenIconObj;
    engine::Ref<engine::Object> bigBorad, mengbanBoard, bigTimeRect;
    engine::Ref<engine::Widget> bigBackRect;
    std::vector<float> bigBordHeight{110, 175, 210};  ///< For one, two and three cards.

    bool timeStart = false;  ///< The countdown runs.
    int timeTaskLimit = 600;
    int timeTaskCount = 0;  ///< Seconds counted toward the next task.
    float timeBetween = 1;
    float taskShowTimeMax = 15;
    float taskShowTime = 15;  ///< Until the small board closes by itself.
};
