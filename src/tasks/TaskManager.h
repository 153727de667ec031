#pragma once

#include <vector>

#include "core/records/TaskParam.h"
#include "engine/scene/Object.h"
#include "progress/TaskManager.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine
class TaskBigItem;
class TaskSmallItem;

namespace tasks {

/// The task board of `::TaskManager`: up to three tasks and a countdown to the next. A finished task keeps its slot
/// until a save pays its gold. The board is idle on the training level and on the second player's game.
class TaskManager : public engine::Implements<::TaskManager, engine::Singleton<TaskManager>> {
public:
    using Singleton::instance;

    static constexpr size_t kSlots = 3;

    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// Adds a task if a slot is free.
    void ProduceNewTask();
    /// Replaces the task in a slot by a different one.
    void ChangeNewTask(int slot);
    /// Pays and drops the finished tasks and stores the countdown. Gives the tasks to store, finished ones included.
    std::vector<TaskParam> SaveTasksAndChangeUI() override;

    /// Opens the small board for a while, or closes it.
    void ShowSmallTaskBoard();
    /// While the small board is closed, swaps its icon for the one that tells of progress.
    void ShowTaskDoing();
    /// Opens the small board because a hidden quest has advanced.
    void HideTaskAutoOpenTaskBoard();
    void ShowTaskBig();
    void HideTaskBig() override;

    /// Shows `tasks` on the rows and cards.
    void InitTasks();

    std::vector<TaskParam> tasks;  ///< By slot.

private:
    void Advance(const TaskParam& deed, int num) override;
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

}  // namespace tasks
