/*
 * Turns a level's rows into the texts that ImportBackupDataUpdate reads back: rows are joined by
 * "|", and fields by a comma or "@". Export does this for a plain list of columns, while moved
 * objects and hide tasks need a choice row by row and build their text themselves. The order and
 * number of fields form a contract with the import, so a change to a column list here needs the
 * same change there.
 */
#include <fmt/format.h>

#include "core/tables/LevelTables.h"
#include "engine/Strings.h"
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

constexpr int kMovableRowsConsidered = 500;
constexpr int kFoodDaysKept = 6;

std::string JoinRows(const std::vector<std::string>& rows) {
    return fmt::to_string(fmt::join(rows, "|"));
}

/// Spells out the given columns of the rows that meet `where`.
std::string Export(std::string_view table, std::string_view columns, const DbTerms& where, std::string_view separator) {
    const auto db = Rows::Open();
    std::vector<std::string> rows;
    // One slot for each column name, so a name in the list must not contain a comma itself. The
    // slots are overwritten for each row.
    std::vector<std::string> fields(engine::Split(columns, ",").size());
    for (auto row = db->SelectWhere(table, columns, where); row.Read();) {
        for (std::string& field : fields) field = row.NextIsReal() ? engine::FormatFloat(row.Float()) : row.Text();
        rows.push_back(fmt::to_string(fmt::join(fields, separator)));
    }
    return JoinRows(rows);
}

}  // namespace

std::string GetLevelBackupWupingData(int level) {
    // The status is not part of the text, because the import marks each object it finds here as
    // taken.
    return Export(Schema::GetWupingTable(level), "wpType, x, y, z, lastDay, nextDay",
                  {{"level", level}, {"status", PlaceParam::kTaken}}, ",");
}

std::string GetLevelBackupWupingDataFloor(int level, const KindTest& isMovable) {
    const auto db = Rows::Open();
    auto row = db->SelectWhere(Schema::GetWupingTable(level), "wpType, extroInfo, x, y, z",
                               {{"level", level}, {"status", PlaceParam::kPresent}});
    std::vector<std::string> moved;
    // Only movable rows count towards the limit, so other kinds do not use it up.
    for (int considered = 0; considered < kMovableRowsConsidered && row.Read();) {
        const std::optional<float> kind = engine::ParseFloat(row.Text());
        if (!kind || !isMovable(*kind)) continue;
        ++considered;
        const std::string firstPlace = row.Text();
        const std::string place = Rows::FormatPosition(row.Position());
        // Texts are compared rather than numbers, as the first place was stored by FormatPosition
        // too. A moved object gives seven fields: its kind, three for the first place and three
        // for the present one.
        if (place != firstPlace)
            moved.push_back(fmt::format("{},{},{}", engine::FormatFloat(*kind), firstPlace, place));
    }
    return JoinRows(moved);
}

std::string GetLevelBackupPlants(int level) {
    return Export(Schema::kPlants, "wpType, x, y, z, plantName, " + Rows::PlantCounterColumns(),
                  {{"level", level}, {"status", ">", 0}}, ",");
}

std::string GetLevelBackupBuild(int level) {
    return Export(Schema::kBuildings, "wpName, x, y, z, saveData, lastPutDay, checkPutDay, isEnd, newInsert",
                  {{"level", level}}, "@");
}

std::string GetLevelBackupHideTask(int level) {
    const auto* lines = Constants::sceneHideTaskMap.Find(level);
    if (!lines) return "";
    std::vector<std::string> rows;
    // ListMyHideTasks gives 0 for a task without a row, so the test leaves out tasks that were
    // never stored.
    for (const auto& [line, stage] : ListMyHideTasks(*lines)) {
        if (stage > 0) rows.push_back(fmt::format("{}@{}", engine::NameOf(line), stage));
    }
    return JoinRows(rows);
}

std::string GetLevelBackupFoodHistory(int level, int dayNum) {
    // With dayNum 10 the test is day > 4, which keeps days 5 to 10.
    return Export(Schema::kFoodHistory, "day, meatFood, fruitFood, co3Food",
                  {{"level", level}, {"day", ">", dayNum - kFoodDaysKept}}, ",");
}

}  // namespace SqliteUtil
