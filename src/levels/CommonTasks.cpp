/*
 * Builds the pool of tasks that levels share, and two variants that add one kind of their own.
 * Each call returns a new pool, so a level can change its own without touching another's.
 */
#include "levels/Places.h"

namespace {

using enum TaskType;

/// A level's own task kind comes second, after splitting logs.
TaskPool<TaskType> CommonTasksWith(TaskType kind, std::vector<TaskTarget> targets) {
    TaskPool<TaskType> tasks = CommonTasks();
    // The position nth(1) lies just behind the first entry, so DrinkWaterInBox and all after it
    // move down by one.
    tasks.emplace_at_position(tasks.nth(1), kind, std::move(targets));
    return tasks;
}

}  // namespace

TaskPool<TaskType> CommonTasks() {
    // SlideFloorWood has to stay first, since CommonTasksWith inserts right after it. In every row
    // the first numbers rise and the second never fall: in TrustWater 50 and 150 both carry 1, and
    // 300 carries 2.
    return {
        {SlideFloorWood, {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}}},
        {DrinkWaterInBox, {{100, 1}, {200, 2}, {300, 3}}},
        {EatFruit, {{3, 1}, {6, 2}, {9, 3}, {12, 4}}},
        {EatMeat, {{3, 1}, {6, 2}, {9, 3}, {12, 4}}},
        {EatCo3, {{2, 1}, {4, 2}, {6, 3}, {8, 4}}},
        {AddFireWood, {{2, 1}, {4, 2}, {6, 3}, {8, 4}}},
        {TrustShiwu, {{50, 1}, {150, 2}, {300, 3}, {450, 4}, {600, 5}}},
        {TrustWater, {{50, 1}, {150, 1}, {300, 2}, {450, 3}, {600, 3}}},
        {TrustTili, {{100, 1}, {200, 1}, {300, 1}, {400, 2}, {500, 2}, {600, 2}, {700, 3}, {800, 3}, {900, 3}}},
        {TrustHealth, {{5, 1}, {10, 2}, {15, 3}, {20, 4}, {25, 5}}},
    };
}

TaskPool<TaskType> CommonTasksWithStones() {
    return CommonTasksWith(SlideFloorStone,
                           {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}});
}

TaskPool<TaskType> CommonTasksWithRiver() {
    return CommonTasksWith(DrinkWaterInRiver, {{200, 1}, {400, 2}, {600, 3}});
}
