/*
 * Brings the save database up to the current release. Each table and each level's first tasks
 * carry the release that brought them, and Migrate applies those newer than the stamp that
 * ReachedRelease answers. Tables come first, because Sow reads and fills the task table, and the
 * new stamp is stored last. IsCurrent makes the same comparison without writing anything.
 */
#include "persistence/store/Schema.h"

#include <fmt/format.h>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/tables/Releases.h"
#include "persistence/PrefsUtil.h"
#include "persistence/store/DbAccess.h"

namespace Schema {
namespace {

using namespace Constants;

// The columns go to CreateTable as they stand, so their order here is the order that positional
// inserts must follow.
struct TableDefinition {
    int release;
    std::string_view name;
    std::string_view columns;
};

// Shared by both world object tables, since GetWupingTable picks one by level and callers should
// find the same layout in either.
constexpr std::string_view kWorldObjectColumns =
    "level integer, wpType text, wpTag text, scale integer, x real, y real, z real, extroInfo text, status integer, "
    "lastDay integer, nextDay integer";

// An entry is skipped once the stamp has reached its release, so a column added to an existing
// entry would not reach databases that already have the table.
constexpr TableDefinition kTables[] = {
    {Version1_0, kWorldObjects, kWorldObjectColumns},
    {Version1_0, kBuildings,
     "level integer, wpName text, x real, y real, z real, saveData text, lastPutDay integer, checkPutDay integer, "
     "isEnd integer, newInsert integer"},
    {Version1_0, kTasks,
     "weather integer, taskType text, wuping text, buildThing text, currentNum integer, totalNum integer, "
     "diff integer, addGoldRadish integer, addShiwu integer, addWater integer, addTili integer, addHealth integer, "
     "status integer, level integer, doneTime integer"},
    {Version1_0, kHideTasks, "taskKey text, end integer, extraInfo text"},
    {Version1_0, kFoodHistory, "level integer, day integer, meatFood real, fruitFood real, co3Food real"},
    {Version1_4, kPlants,
     "level integer, wpType text, plantName text, wpTag text, scale integer, x real, y real, z real, extroInfo text, "
     "status integer, isDead integer, pickNum integer, serviceDay integer, nextLevelDay integer, healthDay integer, "
     "waterDay integer, wormComeCd integer, needWaterCd integer, putShitCd integer"},
    {Version2_1, kWorldObjects2, kWorldObjectColumns},
    {Version2_1, kConfig, "configKey text, configValue text"},
    {Version2_4, kOnlineRoles,
     "uid integer, level integer, roleType integer, healthData text, toolData text, handWupingData text, "
     "clothesData text, position text"},
};

/// Gather an item, or build a thing.
struct SeedTask {
    // The alternative held decides both the task type and which of the two name columns Sow fills.
    std::variant<Wuping, BuildThing> target;
    int totalNum, diff, addGoldRadish;
};

struct LevelSeed {
    int release;
    int level;
    // Sow inserts all three. An entry left out of the braces would be zero-initialized and still
    // become a row.
    SeedTask tasks[3];
};

// The comparison with the stamp needs release constants that grow: with a stamp of Version1_6,
// levels 7 to 12 are still to be sown.
constexpr LevelSeed kSeeds[] = {
    {Version1_0, 1, {{BuildThing::Lubiao, 1, 1, 2}, {BuildThing::GreenHouse, 1, 3, 8}, {BuildThing::Fire, 1, 2, 5}}},
    {Version1_0, 2, {{Wuping::Houmianbao, 3, 1, 2}, {BuildThing::Wadiqi, 1, 2, 4}, {BuildThing::HighTool, 1, 3, 6}}},
    {Version1_0, 3, {{Wuping::Beilei, 5, 2, 4}, {Wuping::Haicao, 5, 2, 4}, {Wuping::YeziGuoshi, 4, 2, 4}}},
    {Version1_0,
     4,
     {{Wuping::YunshanLeaf, 15, 3, 8}, {Wuping::Tengtiao, 2, 1, 2}, {BuildThing::YunshanLeafHouse, 1, 3, 8}}},
    {Version1_3, 5, {{Wuping::Lanmei, 4, 2, 3}, {Wuping::Lingjiao, 4, 2, 3}, {Wuping::Yecai, 3, 2, 3}}},
    {Version1_6, 6, {{Wuping::Haidai, 4, 2, 3}, {Wuping::Huluobo, 2, 2, 3}, {Wuping::TudouFresh, 10, 2, 3}}},
    {Version1_8, 7, {{BuildThing::Fengbiao, 1, 1, 2}, {BuildThing::PobuHouse, 1, 2, 4}, {BuildThing::Boat, 1, 1, 2}}},
    {Version1_9, 8, {{Wuping::Taixian, 8, 1, 2}, {Wuping::YunshanLeaf, 7, 1, 2}, {BuildThing::SnowHouse, 1, 2, 4}}},
    {Version2_0, 9, {{Wuping::TangJiangcao, 3, 1, 2}, {Wuping::Xiaoyangcong, 3, 1, 2}, {Wuping::Shahao, 3, 1, 2}}},
    {Version2_1, 10, {{Wuping::LudouGuoshi, 3, 1, 2}, {Wuping::Wuhuaguo, 3, 1, 2}, {Wuping::LudouGrass, 3, 1, 2}}},
    {Version2_2, 11, {{Wuping::Shanzhuguo, 3, 1, 2}, {Wuping::Yecai2, 3, 1, 2}, {Wuping::Huasheng, 3, 1, 2}}},
    {Version2_3, 12, {{Wuping::PutiGuo, 6, 1, 2}, {Wuping::Lusun, 3, 1, 2}, {Wuping::WojuFresh, 3, 1, 2}}},
};

/// The stamp lives in the preferences, so it outlasts a deleted database, which SQLite brings back empty.
int ReachedRelease(DbAccess& db) {
    // An empty database has no row in sqlite_master, so it counts as release 0 whatever the stamp
    // says.
    const bool hasTables = db.SelectWhere(fmt::format("{}.sqlite_master", kName), "name", {}).Read();
    return hasTables ? PrefsUtil::GetGameVersion() : 0;
}

// A single row of the level, in whatever state, keeps all three tasks from being inserted.
void Sow(DbAccess& db, const LevelSeed& seed) {
    // With the preferences lost, every release's step runs again over a database that has its tasks.
    if (db.SelectWhere(kTasks, "level", {{"level", seed.level}}).Read()) return;

    for (const SeedTask& task : seed.tasks) {
        // get_if gives null for the alternative not held, so exactly one of the two pointers is
        // set.
        const auto* item = std::get_if<Wuping>(&task.target);
        const auto* thing = std::get_if<BuildThing>(&task.target);
        // The values are positional and must match the 15 columns of kTasks. The first task of
        // level 1 becomes an empty wuping, Lubiao as buildThing, totalNum 1, diff 1, addGoldRadish
        // 2 and level 1.
        db.ExecuteNonQuery(fmt::format("INSERT INTO {} VALUES (0, ?, ?, ?, 0, ?, ?, ?, 0, 0, 0, 0, 0, ?, 0)", kTasks),
                           {engine::NameOf(item ? TaskType::GetSomeThing : TaskType::BuildSomeThing),
                            item ? engine::NameOf(*item) : "", thing ? engine::NameOf(*thing) : "", task.totalNum,
                            task.diff, task.addGoldRadish, seed.level});
    }
}

}  // namespace

// A stamp from a later release also counts as current.
bool IsCurrent(DbAccess& db) {
    return ReachedRelease(db) >= VersionCurrent;
}

void Migrate(DbAccess& db) {
    // Read once, before the first table is created. Asked again afterwards, an emptied database
    // would have a table and answer with the old stamp, and the remaining steps would be skipped.
    const int reached = ReachedRelease(db);
    for (const TableDefinition& table : kTables) {
        // The prefix is needed because SQLite creates an unqualified table in the main database,
        // not in the attached one.
        if (table.release > reached) db.CreateTable(fmt::format("{}.{}", kName, table.name), table.columns);
    }
    for (const LevelSeed& seed : kSeeds) {
        if (seed.release > reached) Sow(db, seed);
    }
    // Stored last, so that an exception above leaves the old stamp and the steps are due again.
    PrefsUtil::SetGameVersion(VersionCurrent);
}

}  // namespace Schema
