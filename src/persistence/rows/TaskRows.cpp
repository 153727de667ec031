/*
 * Stores the tasks of a level, open and finished ones in one table told apart by status. A save
 * replaces the level's open tasks and adds the finished ones to a history that spans all levels.
 * ReadTask reads the columns that both lists share, and the list of finished tasks then reads on
 * from where it stopped.
 */
#include "engine/platform/LocalClock.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

constexpr int kOpen = 0;
constexpr int kFinished = 1;
constexpr int kFinishedTasksListed = 200;

// ReadTask depends on this order. level and doneTime must stay last, because only
// ListMyFinishTasks reads them.
constexpr std::string_view kTaskColumns =
    "weather, taskType, wuping, buildThing, currentNum, totalNum, diff, addGoldRadish, addShiwu, addWater, addTili, "
    "addHealth, level, doneTime";

template <engine::NamedEnum E>
E NamedOrFirst(std::string_view name) {
    // A name that the enum does not know gives E{}, so one odd value does not spoil the whole
    // list.
    return engine::ParseEnum<E>(name).value_or(E{});
}

/// Leaves the cursor at `level`.
TaskParam ReadTask(DbAccess::Cursor& row) {
    // The initializers run in the order written, each taking the next column.
    return {.weather = row.Int(),
            .taskType = NamedOrFirst<TaskType>(row.Text()),
            .wp = NamedOrFirst<Wuping>(row.Text()),
            .bt = NamedOrFirst<BuildThing>(row.Text()),
            .currentNum = row.Int(),
            .totalNum = row.Int(),
            .diff = row.Int(),
            .addGoldRadish = row.Int(),
            .addShiwu = row.Int(),
            .addWater = row.Int(),
            .addTili = row.Int(),
            .addHealth = row.Int()};
}

}  // namespace

std::vector<TaskParam> ListMyTasks(int level) {
    const auto db = Rows::Open();
    auto row = db->SelectWhere(Schema::kTasks, kTaskColumns, {{"status", kOpen}, {"level", level}});
    std::vector<TaskParam> tasks;
    while (row.Read()) tasks.push_back(ReadTask(row));
    return tasks;
}

bool SaveMyTasks(const std::vector<TaskParam>& tasks, int level) {
    // The division drops the last two digits, so tasks finished close together can share one
    // doneTime.
    const std::int64_t thisMinute = engine::LocalClock::DateTimeNumber(engine::LocalClock::Now()) / 100;
    std::vector<DbRow> rows;
    for (const TaskParam& task : tasks) {
        const bool finished = task.IsFinished();
        // This is the table's own column order, with the status between addHealth and level,
        // unlike in kTaskColumns.
        rows.push_back({task.weather, engine::NameOf(task.taskType), engine::NameOf(task.wp), engine::NameOf(task.bt),
                        task.currentNum, task.totalNum, task.diff, task.addGoldRadish, task.addShiwu, task.addWater,
                        task.addTili, task.addHealth, finished ? kFinished : kOpen, level, finished ? thisMinute : 0});
    }
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        // Only open rows are deleted. Finished rows stay, so a finished task that is passed in
        // again is stored a second time. The transaction restores the old open tasks if the insert
        // fails.
        db.Delete(Schema::kTasks, {{"status", kOpen}, {"level", level}});
        db.BatchInsertInto(Schema::kTasks, rows);
    });
}

std::vector<TaskParam> ListMyFinishTasks() {
    const auto db = Rows::Open();
    // Tasks with equal doneTime come latest row first, which keeps the order stable where the time
    // alone cannot decide.
    auto row = db->SelectWhereOrderLimit(Schema::kTasks, kTaskColumns, {{"status", kFinished}},
                                         "doneTime DESC, rowid DESC", kFinishedTasksListed);
    std::vector<TaskParam> tasks;
    while (row.Read()) {
        TaskParam& task = tasks.emplace_back(ReadTask(row));
        // ReadTask left the cursor at level, so level and then doneTime are the next two columns.
        task.level = row.Int();
        task.finishTime = row.Int64();
    }
    return tasks;
}

int GetFinishTaskCount() {
    const auto db = Rows::Open();
    auto row = db->SelectWhere(Schema::kTasks, "count(*) AS num", {{"status", kFinished}});
    return row.Read() ? row.Int() : 0;
}

void SaveTrainPlayOK() {
    PrefsUtil::SetLevelStatus(0, PrefsUtil::kLevelPassed);
}

}  // namespace SqliteUtil
