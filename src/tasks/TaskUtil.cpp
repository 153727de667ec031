/*
 * Draws a random new task for the board and works out what it pays. ProduceNewTask repeats
 * TryToDraw until one pass yields a task; a pass goes through the kinds in a fixed order, and Draw
 * skips goals already on the board and tools already owned. RollWeather may raise the difficulty,
 * so it has to run before CountWillProduceTask, which turns the difficulty into gold, stars and
 * survival rewards. Nothing is stored here: the caller passes in the current tasks and gets the
 * new one by value.
 */
#include "tasks/TaskUtil.h"

#include <algorithm>
#include <optional>

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/Random.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"

namespace TaskUtil {
namespace {

constexpr int kMaxStars = 5;
constexpr int kMaxGold = 14;
constexpr int kMaxSurvivalRewards = 2;
constexpr int kFirstFightDay = 4;

bool RollsAtLeast(int least) {
    return engine::Random::Range(0, 10) >= least;
}

// Needs a count above zero and relies on Range leaving out its upper end: a count of 5 must give 0
// to 4 to serve as an index.
int RandomIndex(size_t count) {
    return engine::Random::Range(0, static_cast<int>(count));
}

TaskParam Goal(TaskType type, Wuping wp) {
    return {.taskType = type, .wp = wp};
}

TaskParam Goal(TaskType type, BuildThing bt) {
    return {.taskType = type, .bt = bt};
}

// In the pool of other tasks the key is itself the kind, so the type handed to Draw is ignored.
TaskParam Goal(TaskType, TaskType fixedGoal) {
    return {.taskType = fixedGoal};
}

/// Walks a pool from a random entry to its end, without wrapping, and takes the first that makes sense.
template <class Key>
std::optional<TaskParam> Draw(TaskType type, const TaskPool<Key>& pool, std::span<const TaskParam> tasks) {
    if (pool.empty()) return std::nullopt;
    // Starting at index 3 of 5 tries only 3 and 4, so an empty result does not mean that the pool
    // is used up; another pass may start lower.
    for (auto entry = pool.begin() + RandomIndex(pool.size()); entry != pool.end(); ++entry) {
        TaskParam task = Goal(type, entry->first);
        if (IfHaveSomeTask(task, tasks)) continue;
        if (task.taskType == TaskType::BuildSomeThing && IfHaveBuild(task.bt)) continue;

        const TaskTarget target = entry->second[RandomIndex(entry->second.size())];
        task.totalNum = target.amount;
        task.diff = target.difficulty;
        return task;
    }
    return std::nullopt;
}

void RollWeather(TaskParam& task) {
    const int roll = engine::Random::Range(0, 10);
    // A 9 asks for rain, a 7 or 8 for night, and 0 to 6 leaves the task as it was.
    if (roll == 9) {
        task.weather = TaskParam::kInRain;
        task.diff += 2;
    } else if (roll >= 7) {
        task.weather = TaskParam::kAtNight;
        task.diff += 1;
    }
}

std::optional<TaskParam> DrawCatch(const BasePlace& place, std::span<const TaskParam> tasks) {
    const int tool = engine::Random::Range(0, 100);
    if (tool <= 20) return Draw(TaskType::CatchThingByTrap, place.ListTaskCanToolTrapCatch(), tasks);
    if (tool <= 40) return Draw(TaskType::CatchThingByBaozhu, place.ListTaskCanToolBaozhuCatch(), tasks);

    std::optional<TaskParam> task =
        tool <= 60   ? Draw(TaskType::CatchThingByGong, place.ListTaskCanToolGongCatch(), tasks)
        : tool <= 80 ? Draw(TaskType::CatchThingByZhucha, place.ListTaskCanToolZhuchaCatch(), tasks)
                     : Draw(TaskType::CatchThingByStone, place.ListTaskCanToolStoneCatch(), tasks);
    if (task) RollWeather(*task);
    return task;
}

/// One pass through the kinds of task, each with its own chance.
std::optional<TaskParam> TryToDraw(const BasePlace& place, std::span<const TaskParam> tasks, int day) {
    std::optional<TaskParam> task;
    if (RollsAtLeast(9)) task = Draw(TaskType::BuildSomeThing, place.ListTaskCanBuild(), tasks);
    if (!task && RollsAtLeast(7)) task = Draw({}, place.ListOtherTasks(), tasks);
    if (!task && RollsAtLeast(8)) task = DrawCatch(place, tasks);
    if (!task && RollsAtLeast(8)) task = Draw(TaskType::CookSomeThing, place.ListTaskCanCook(), tasks);
    if (!task && RollsAtLeast(9) && day >= kFirstFightDay) {
        task = Draw(TaskType::FightSomething, place.ListTaskCanFight(), tasks);
    }
    if (task) return task;
    // This ends the pass even when Draw finds nothing; ProduceNewTask then starts a new one.
    if (RollsAtLeast(7)) return Draw(TaskType::EatSomeThing, place.ListTaskCanEat(), tasks);

    task = Draw(TaskType::GetSomeThing, place.ListTaskCanGet(), tasks);
    if (task && !Constants::needFire.contains(task->wp)) RollWeather(*task);
    return task;
}

/// Waiting for rain pays more where it seldom falls.
int WeatherGold(int weather) {
    if (weather == TaskParam::kAnyTime) return 0;
    if (weather == TaskParam::kAtNight) return 2;
    return Level::Rules().rainTaskGold;
}

}  // namespace

TaskParam ProduceNewTask(std::span<const TaskParam> tasks, const BasePlace& place, int day) {
    std::optional<TaskParam> task;
    while (!task) task = TryToDraw(place, tasks, day);
    CountWillProduceTask(*task);
    return *task;
}

bool HaveSameGoal(const TaskParam& one, const TaskParam& other) {
    if (one.taskType != other.taskType) return false;
    if (one.taskType == TaskType::BuildSomeThing) return one.bt == other.bt;
    // Compares by position in the enum, so a new kind with a fixed goal has to be declared between
    // these two, or it will be told apart by its item.
    const bool fixedGoal = one.taskType >= TaskType::SlideFloorWood && one.taskType <= TaskType::TrustHealth;
    return fixedGoal || one.wp == other.wp;
}

bool IfHaveSomeTask(const TaskParam& task, std::span<const TaskParam> tasks) {
    return std::ranges::any_of(tasks, [&](const TaskParam& listed) { return HaveSameGoal(task, listed); });
}

bool IfHaveBuild(BuildThing bt) {
    const engine::Ref<ToolDefaultManager> tools = ToolDefaultManager::instance;
    if (!tools) return false;
    switch (bt) {
        case BuildThing::StoneKnife: return tools->knife->IsOwned();
        case BuildThing::StoneAx: return tools->ax->IsOwned();
        case BuildThing::Gong: return ToolManager::instance->toolGong->IsOwned();
        case BuildThing::Wadiqi: return tools->wadiqi->IsOwned();
        case BuildThing::HighTool: return tools->highTool->IsOwned();
        case BuildThing::BoneNeedle: return tools->needle->IsOwned();
        case BuildThing::ChuChongJi: return tools->worm->IsOwned();
        // Whatever is not listed counts as not owned, so Draw may ask for it again.
        default: return false;
    }
}

void CountWillProduceTask(TaskParam& task) {
    // Gold uses the difficulty before the cap below. A 3 at night has become 4 and pays 2 * 4 + 2
    // = 10; a 5 in rain has become 7, which reaches the limit of 14 by itself, while its stars
    // drop back to 5.
    task.addGoldRadish = std::min(2 * task.diff + WeatherGold(task.weather), kMaxGold);
    task.diff = std::min(task.diff, kMaxStars);

    int given = 0;
    // Once two rewards are won, later ones are refused without a roll. The order of the calls is
    // therefore a priority: addHealth, asked last, needs at most one win before it.
    const auto gives = [&](int leastRoll) {
        const bool won = given < kMaxSurvivalRewards && RollsAtLeast(leastRoll);
        given += won;
        return won;
    };
    if (gives(6)) task.addShiwu = engine::Random::Range(8, 12) * task.diff;
    if (gives(7)) task.addWater = engine::Random::Range(6, 8) * task.diff;
    if (gives(5)) task.addTili = engine::Random::Range(15, 20) * task.diff;
    if (gives(9)) task.addHealth = 2 * task.diff;
}

}  // namespace TaskUtil
