/*
 * Handles the save database as a whole: opening and releasing it, signing it, and checking or
 * clearing one level's data. Whether a level has begun is judged from its preference and its rows
 * together, and a reset changes both within one write.
 */
#include "persistence/SqliteUtil.h"

#include <fmt/format.h>

#include "core/OnlineConstants.h"
#include "core/tables/LevelTables.h"
#include "persistence/PrefsUtil.h"
#include "persistence/rows/Rows.h"

// The file as a whole. Each table's operations are in rows/.
namespace SqliteUtil {

bool InitDb() {
    // The second player has no world to store, so this reports success without opening anything.
    if (OnlineConstants::IsSecondPlayer()) return true;
    try {
        Rows::Open();
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
    CloseDb();
    return true;
}

void CloseDb() {
    if (SaveFiles::Opened()) SaveFiles::Opened()->ReleaseDatabase();
}

bool DbFileExists() {
    std::error_code unreadable;
    return SaveFiles::Opened() && std::filesystem::exists(SaveFiles::Opened()->DatabasePath(), unreadable);
}

std::string GetDbSign() {
    constexpr std::string_view kKey = "dbSign";
    const auto db = Rows::Open();
    // A stored value that is not text counts as no sign and is replaced below. The delete before
    // the insert keeps a single row for the key.
    if (auto row = db->SelectWhere(Schema::kConfig, "configValue", {{"configKey", kKey}});
        row.Read() && row.NextIsText()) {
        return row.Text();
    }
    const std::string sign = fmt::format("{}|{}", PrefsUtil::GetPhoneId(), PrefsUtil::GetGameCenterUserName());
    const bool stored = Rows::Write([&](DbAccess& writable) {
        writable.Delete(Schema::kConfig, {{"configKey", kKey}});
        writable.InsertInto(Schema::kConfig, {kKey, sign});
    });
    if (!stored) throw DatabaseError("The save database could not be signed");
    return sign;
}

bool IfLevelHasInit(int level) {
    // The cheap preference check comes first, so a locked (-1) or unstarted (0) level is answered
    // without opening the database.
    if (PrefsUtil::GetLevelStatus(level) < PrefsUtil::kLevelStarted) return false;
    const auto db = Rows::Open();
    const auto hasRows = [&](std::string_view table) {
        return db->SelectWhere(table, "level", {{"level", level}}).Read();
    };
    return hasRows(Schema::GetWupingTable(level)) || hasRows(Schema::kPlants);
}

bool IfLevelPlantsHasInit(int level) {
    return PrefsUtil::GetLevelPlantsStatus(level) > 0 && IfLevelHasInit(level);
}

bool DeleteLevelData(int level) {
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        for (const std::string_view table : {Schema::kFoodHistory, Schema::kBuildings, Schema::GetWupingTable(level),
                                             Schema::kPlants, Schema::kOnlineRoles}) {
            db.Delete(table, {{"level", level}});
        }
        if (const auto* lines = Constants::sceneHideTaskMap.Find(level)) {
            // Quest rows are deleted by the name of their line, not by level, so the table of
            // lines per level decides which ones go.
            for (const HideTask line : *lines) db.Delete(Schema::kHideTasks, {{"taskKey", engine::NameOf(line)}});
        }
    });
}

bool ResetLevel(int level) {
    return Rows::WriteUnlessSecondPlayer([&](DbAccess&) {
        DeleteLevelData(level);
        // Resetting the preferences inside the write, not after it, keeps a failed deletion from
        // leaving a level marked as unstarted while its old rows remain.
        PrefsUtil::ResetLevelData(level);
    });
}

}  // namespace SqliteUtil
