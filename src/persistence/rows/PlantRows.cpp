/*
 * Creates, updates and reads the rows of a level's soil plots. The Init functions add blank rows,
 * SaveLevelNituData later fills them in by tag, and GetLevelPlantsDatas reads them back. The
 * counters come from Rows::kPlantCounters throughout, so their columns and fields stay paired.
 */
#include <cmath>
#include <set>

#include "engine/Strings.h"
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {

bool InitSaveLevelNituData(int level, const PlaceParam& param) {
    return InitBatchSaveLevelNituData(level, {param});
}

bool InitBatchSaveLevelNituData(int level, const std::vector<PlaceParam>& params) {
    std::vector<DbRow> rows;
    for (const PlaceParam& plot : params) {
        DbRow row = {
            level, engine::FormatFloat(plot.wpType), "", plot.wpTag, plot.scale, plot.pos.x, plot.pos.y, plot.pos.z,
            ""};
        // The counters are the last columns of the table, so their zeros must follow the other
        // values.
        row.insert(row.end(), std::size(Rows::kPlantCounters), 0);
        rows.push_back(std::move(row));
    }
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) { db.BatchInsertInto(Schema::kPlants, rows); });
}

bool SaveLevelNituData(int level, const PlacePlantParam& param) {
    DbTerms columns = {{"plantName", engine::NameOf(param.plantName)}};
    for (const auto& [column, field] : Rows::kPlantCounters) columns.emplace_back(column, param.*field);
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        // A plot must have been created before: an update that matches no row adds none, and the
        // result is still true.
        db.UpdateInto(Schema::kPlants, columns, {{"level", level}, {"wpTag", param.wpTag}});
    });
}

std::vector<PlacePlantParam> GetLevelPlantsDatas(int level) {
    const auto db = Rows::Open();
    auto row =
        db->SelectWhere(Schema::kPlants, "wpType, wpTag, plantName, x, y, z, scale, " + Rows::PlantCounterColumns(),
                        {{"level", level}});
    std::vector<PlacePlantParam> plots;
    std::set<std::pair<float, float>> places;
    while (row.Read()) {
        const std::optional<float> kind = engine::ParseFloat(row.Text());
        if (!kind) continue;
        // The initializers run in the order written, which has to be the order of the selected
        // columns. A plant name that cannot be parsed becomes Wuping{}.
        PlacePlantParam plot{.wpTag = row.Text(),
                             .wpType = *kind,
                             .plantName = engine::ParseEnum<Wuping>(row.Text()).value_or(Wuping{}),
                             .pos = row.Position(),
                             .scale = std::trunc(row.Float())};
        for (const auto& [column, field] : Rows::kPlantCounters) plot.*field = row.Int();
        // The first row at each x and z wins, whatever its height: of plots at 4,0,7 and 4,2,7
        // only the first is returned.
        if (places.emplace(plot.pos.x, plot.pos.z).second) plots.push_back(std::move(plot));
    }
    return plots;
}

}  // namespace SqliteUtil
