#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

// `newInsert` marks the rows of the latest save. A save is one transaction, so it never leaves unmarked rows behind,
// but a restored backup of a save that was cut short can hold both sets.
namespace SqliteUtil {

std::vector<PlaceSave> ListMySaveingData(int level) {
    std::vector<PlaceSave> latest, older;
    const auto db = Rows::Open();
    for (auto row =
             db->SelectWhere(Schema::kBuildings, "wpName, x, y, z, saveData, lastPutDay, checkPutDay, isEnd, newInsert",
                             {{"level", level}});
         row.Read();) {
        PlaceSave thing{.wpName = row.Text(),
                        .x = row.Float(),
                        .y = row.Float(),
                        .z = row.Float(),
                        .saveData = row.Text(),
                        .lastPutDay = row.Int(),
                        .checkPutDay = row.Int(),
                        .isEnd = row.Int()};
        (row.Int() > 0 ? latest : older).push_back(std::move(thing));
    }
    if (latest.empty()) return older;
    if (!older.empty()) {
        Rows::Write([&](DbAccess& writable) {
            writable.Delete(Schema::kBuildings, {{"level", level}, {"newInsert", 0}});
        });
    }
    return latest;
}

bool SaveingMyData(int level, const std::vector<PlaceSave>& datas) {
    std::vector<DbRow> rows;
    for (const PlaceSave& thing : datas) {
        rows.push_back({level, thing.wpName, thing.x, thing.y, thing.z, thing.saveData, thing.lastPutDay,
                        thing.checkPutDay, thing.isEnd, 1});
    }
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        db.Delete(Schema::kBuildings, {{"level", level}});
        db.BatchInsertInto(Schema::kBuildings, rows);
    });
}

}  // namespace SqliteUtil
