/*
 * Stores the stage reached in each hide task under the task's name. A task without a row reads as
 * stage 0, and SaveMyHideTasks only ever raises a stored stage.
 */
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

std::optional<int> StoredStage(DbAccess& db, HideTask task) {
    auto row = db.SelectWhere(Schema::kHideTasks, "end", {{"taskKey", engine::NameOf(task)}});
    return row.Read() ? std::optional(row.Int()) : std::nullopt;
}

}  // namespace

HideTaskStages ListMyHideTasks(std::span<const HideTask> tasks) {
    HideTaskStages stages;
    if (tasks.empty()) return stages;
    const auto db = Rows::Open();
    for (const HideTask task : tasks) stages[task] = StoredStage(*db, task).value_or(0);
    return stages;
}

int GetOneHideTaskEnd(HideTask task) {
    return StoredStage(*Rows::Open(), task).value_or(0);
}

bool SaveMyHideTasks(const HideTaskStages& myHideTasks) {
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        for (const auto& [task, stage] : myHideTasks) {
            // Stage 0 needs no row, because a missing one already reads as 0.
            if (stage < 1) continue;
            const std::optional<int> stored = StoredStage(db, task);
            if (!stored) {
                db.InsertInto(Schema::kHideTasks, {engine::NameOf(task), stage, ""});
            } else if (*stored < stage) {
                // A stored 2 becomes 3 when 3 is saved, but stays 2 when 1 is saved.
                db.UpdateInto(Schema::kHideTasks, {{"end", stage}}, {{"taskKey", engine::NameOf(task)}});
            }
        }
    });
}

}  // namespace SqliteUtil
