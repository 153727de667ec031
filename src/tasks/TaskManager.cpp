/*
 * Keeps the player's tasks, counts down to the next one, and shows both on a small and a big
 * board. The list `tasks` is the one source: whatever adds, replaces or drops a task calls
 * InitTasks to redraw rows, cards and countdown. Progress comes in through Advance, which updates
 * just the slot concerned. SaveTasksAndChangeUI pays the gold and frees the slots of finished
 * tasks, which starts the countdown again.
 */
#include "tasks/TaskManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "hud/AddGoldLuoboManager.h"
#include "hud/LookAdTipManager.h"
#include "level/DayManager.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "tasks/TaskBigItem.h"
#include "tasks/TaskSmallItem.h"
#include "tasks/TaskUtil.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

/// No task is made with more; a save that holds more has been tampered with.
constexpr int kMaxPaidGold = 23;

// Asked by the methods that other parts of the game may call, since on a training level or the
// second player's game OnStart hides the pieces and loads nothing.
bool HasBoard() {
    return !Level::Rules().lesson && !OnlineConstants::IsSecondPlayer();
}

bool CheckWeatherIsOk(const TaskParam& task) {
    if (task.weather == TaskParam::kInRain) return WeatherManager::instance->IsRaining();
    // Every phase other than Day counts as night here.
    if (task.weather == TaskParam::kAtNight) return DayManager::instance->currentType != DayPhase::Day;
    // Values up to kAnyTime set no condition; an unknown larger one keeps the task from advancing.
    return task.weather <= TaskParam::kAnyTime;
}

TaskParam DrawTask(std::span<const TaskParam> tasks) {
    return TaskUtil::ProduceNewTask(tasks, *PlaceManager::instance->Definition(), HealthManager::instance->dayNum);
}

}  // namespace

namespace tasks {

void TaskManager::Bind(engine::Fields& field) {
    field("smallItems", smallItems);
    field("bigItems", bigItems);
    field("timeTexts", timeTexts);
    field("taskSmallBoard", taskSmallBoard);
    field("smallTimeRect", smallTimeRect);
    field("taskIconObj", taskIconObj);
    field("taskOpenIconObj", taskOpenIconObj);
    field("bigBorad", bigBorad);
    field("mengbanBoard", mengbanBoard);
    field("bigTimeRect", bigTimeRect);
    field("bigBackRect", bigBackRect);
    field("bigBordHeight", bigBordHeight);
    field("timeTaskLimit", timeTaskLimit);
    field("taskShowTimeMax", taskShowTimeMax);
    field.OnClick("taskIconObj", [this] { ShowSmallTaskBoard(); });
    field.OnClick("taskOpenIconObj", [this] { ShowSmallTaskBoard(); });
    field.OnClick("smallRows", [this] { ShowTaskBig(); });
    field.OnClick("mengbanBoard", [this] { HideTaskBig(); });
    field.OnClick("closeTasksBtn", [this] { HideTaskBig(); });
    field.OnClick("smallTimeRect", [] { LookAdTipManager::instance->OpenNewTaskTip(); });
    field.OnClick("newTaskBtn", [] { LookAdTipManager::instance->OpenNewTaskTip(); });
    field.State("tasks", tasks);
    field.State("timeTaskCount", timeTaskCount);
    field.State("isOpen", isOpen);
}

void TaskManager::OnStart() {
    if (!HasBoard()) {
        for (const auto& piece : {taskSmallBoard, taskIconObj, taskOpenIconObj}) piece->SetActive(false);
        SetEnabled(false);
        return;
    }
    // A stored time outside the limit would spoil the countdown: 700 of 600 seconds would leave
    // -100 to show. Clamped to 600, it brings the next task with the next second counted.
    timeTaskCount = std::clamp(PrefsUtil::GetTaskTime(GameData::gameLevel), 0, timeTaskLimit);
    try {
        tasks = SqliteUtil::ListMyTasks(GameData::gameLevel);
    } catch (const DatabaseError& error) {
        ExitManager::instance->OpenLoadFailure(error.what());
    }
    InitTasks();
}

void TaskManager::OnFrame() {
    const float delta = engine::Time::Delta();
    // taskShowTime is both the timer and the mark that the small board is open. It starts above 0,
    // so the board closes by itself after the level begins.
    if (taskShowTime > 0) {
        taskShowTime -= delta;
        if (taskShowTime <= 0) taskSmallBoard->SetActive(false);
    }
    if (timeStart) {
        timeBetween -= delta;
        if (timeBetween <= 0) CountSecond();
    }
}

void TaskManager::CountSecond() {
    timeBetween = 1;
    // With a limit of 600, the count going from 599 to 600 brings a task and starts again at 0.
    if (++timeTaskCount >= timeTaskLimit) {
        timeTaskCount = 0;
        ProduceNewTask();
        ShowTaskDoing();
    }
    ShowTimes();
}

void TaskManager::ShowTimes() {
    const int left = timeTaskLimit - timeTaskCount;
    for (const auto& text : timeTexts) text->text = fmt::format("{}:{}", left / 60, left % 60);
}

void TaskManager::InitTasks() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (slot < tasks.size()) {
            smallItems.at(slot)->SetActive(tasks[slot]);
            bigItems.at(slot)->SetActive(tasks[slot], static_cast<int>(slot));
        } else {
            smallItems.at(slot)->SetHidden();
            bigItems.at(slot)->SetHidden();
        }
    }
    // The countdown runs only while a slot is free, and its displays are hidden on a full board.
    timeStart = tasks.size() < kSlots;
    smallTimeRect->SetActive(timeStart);
    bigTimeRect->SetActive(timeStart);
    ShowTimes();
    // Picks the height by the number of cards: 3 tasks use entry 2. An empty board is treated like
    // one card, which keeps the index from going below 0.
    bigBackRect->SetHeight(bigBordHeight.at(std::clamp<size_t>(tasks.size(), 1, kSlots) - 1));
}

void TaskManager::ProduceNewTask() {
    if (!HasBoard()) return;
    if (tasks.size() < kSlots) tasks.push_back(DrawTask(tasks));
    // Filling the last slot drops the seconds counted so far, so the slot freed next waits the
    // full time. If a slot is still free, the count goes on.
    if (tasks.size() >= kSlots) timeTaskCount = 0;
    InitTasks();
}

void TaskManager::ChangeNewTask(int slot) {
    if (slot < 0 || slot >= std::ssize(tasks)) return;
    // The old task is still in the list during the draw, so the new one is chosen with it in view.
    tasks[slot] = DrawTask(tasks);
    InitTasks();
}

std::vector<TaskParam> TaskManager::SaveTasksAndChangeUI() {
    if (!HasBoard()) return {};

    // Copied before the finished tasks are erased, because the caller must store those too.
    std::vector<TaskParam> toStore = tasks;
    for (const TaskParam& task : toStore) {
        // A finished task with more gold than the limit pays none, yet it is dropped below like
        // the others.
        if (task.IsFinished() && task.addGoldRadish <= kMaxPaidGold) {
            AddGoldLuoboManager::instance->SetAddGoldShow(task.addGoldRadish);
        }
    }
    if (std::erase_if(tasks, [](const TaskParam& task) { return task.IsFinished(); }) > 0) InitTasks();
    // Runs after the erasure, so the size is that of the board as it now stands. A board that is
    // still full stores 0, since no countdown runs.
    PrefsUtil::SetTaskTime(tasks.size() >= kSlots ? 0 : timeTaskCount, GameData::gameLevel);
    return toStore;
}

// One deed may move several tasks, as each slot is compared with it. Tasks already finished are
// passed over, which also keeps TaskBigItem::SetNum from paying twice.
void TaskManager::Advance(const TaskParam& deed, int num) {
    for (size_t slot = 0; slot < tasks.size(); ++slot) {
        TaskParam& task = tasks[slot];
        if (!TaskUtil::HaveSameGoal(task, deed) || task.IsFinished() || !CheckWeatherIsOk(task)) continue;
        // Progress stops at the goal: 8 of 10 with 5 more gives 10.
        task.currentNum = std::min(task.currentNum + num, task.totalNum);
        RecountTaskNum(slot);
    }
}

void TaskManager::RecountTaskNum(size_t slot) {
    ShowTaskDoing();
    // There are rows and cards for three slots only, while a loaded list is not cut to that
    // length.
    if (slot >= kSlots) return;
    smallItems[slot]->SetNum(tasks[slot]);
    bigItems[slot]->SetNum(tasks[slot]);
}

void TaskManager::ShowSmallTaskBoard() {
    // Works as a switch: time left means the board is open, so it closes; otherwise it opens.
    SetSmallBoardOpen(taskShowTime <= 0);
}

void TaskManager::HideTaskAutoOpenTaskBoard() {
    SetSmallBoardOpen(true);
}

void TaskManager::SetSmallBoardOpen(bool open) {
    if (!HasBoard()) return;
    taskSmallBoard->SetActive(open);
    // Opening starts the full time again, even if the board was open already; closing sets it to
    // 0, which ShowTaskDoing reads as closed.
    taskShowTime = open ? taskShowTimeMax : 0;
    // Either way the plain icon returns, since the player has now seen the progress or is looking
    // at it.
    taskIconObj->SetActive(true);
    taskOpenIconObj->SetActive(false);
    survivor::Sounds().PlayOpenDitu();
}

void TaskManager::ShowTaskDoing() {
    // With the board open the progress is visible anyway. Once the progress icon shows, further
    // steps change nothing, so the sound plays once until the board is next opened or closed.
    if (!HasBoard() || taskShowTime > 0 || taskOpenIconObj->IsActiveSelf()) return;
    taskIconObj->SetActive(false);
    taskOpenIconObj->SetActive(true);
    survivor::Sounds().PlayTaskDoing();
}

void TaskManager::ShowTaskBig() {
    // Stays shut with no tasks to show, or while the player is busy or using a store.
    if (tasks.empty() || StoreWupingManager::instance->isDoingStore || PeoplePlayer::instance->DoingSomething()) return;
    isOpen = true;
    bigBorad->SetActive(true);
    mengbanBoard->SetActive(true);
    survivor::Sounds().PlayJiemianBoard();
}

void TaskManager::HideTaskBig() {
    if (!HasBoard()) return;
    isOpen = false;
    bigBorad->SetActive(false);
    mengbanBoard->SetActive(false);
    survivor::Sounds().PlayCancelBoard();
}

}  // namespace tasks
