/*
 * Applies the backup texts of one level to the database in a single transaction. World objects and
 * plots must already have their rows, still at their first places, because the backup only updates
 * them; buildings, hide tasks and food are inserted as new rows. RowsOf cuts a text into Fields,
 * whose getters move forward one field per call, so the order of the calls is the format. A number
 * that cannot be read throws, and then nothing of the import is kept.
 */
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

/// One row of a backup text. The getters take its fields one after another, and throw on what is no number.
class Fields {
public:
    explicit Fields(std::vector<std::string_view> fields) : fields(std::move(fields)) {}

    // at() throws when a row runs out of fields. The fields are views, so the backup text must
    // outlive them.
    std::string_view Text() { return fields.at(next++); }
    int Int() { return Number(engine::ParseInt); }
    float Float() { return Number(engine::ParseFloat); }
    // Braces guarantee evaluation from left to right, so x, y and z take their fields in that
    // order. Parentheses would not guarantee it, and the same holds for the lists of getters
    // further down.
    engine::Vec3 Position() { return engine::Vec3{Float(), Float(), Float()}; }

private:
    template <class T>
    T Number(std::optional<T> (*parse)(std::string_view)) {
        const std::optional<T> number = parse(Text());
        if (!number) throw std::runtime_error("the backup holds a number that cannot be read");
        return *number;
    }

    std::vector<std::string_view> fields;
    size_t next = 0;
};

/// The rows of `text` that have at least `fieldCount` fields.
std::vector<Fields> RowsOf(std::string_view text, std::string_view separator, size_t fieldCount) {
    std::vector<Fields> rows;
    for (const std::string_view row : engine::Split(text, "|")) {
        std::vector<std::string_view> fields = engine::Split(row, separator);
        // Short rows are skipped without an error, and surplus fields are never read. An empty
        // text gives no rows, since each caller asks for at least two fields.
        if (fields.size() >= fieldCount) rows.emplace_back(std::move(fields));
    }
    return rows;
}

/// A backup has no tags: it names an object by its kind and the place where a first visit puts it.
class ObjectsByPlace {
public:
    ObjectsByPlace(DbAccess& db, std::string_view table, int level) : db(db), table(table) {
        for (auto row = db.SelectWhere(table, "wpType, x, y, z, rowid", {{"level", level}}); row.Read();) {
            const std::string kind = row.Text();
            const std::string name = Name(kind, row.Position());
            // Several rows can share a kind and a place; Update then changes them all.
            rowIds[name].push_back(row.Int64());
        }
    }

    /// Takes the kind and the place off the front of a backup's row.
    static std::string TakeName(Fields& row) {
        const std::string_view kind = row.Text();
        // The place is parsed and written anew, so its spelling in the backup does not matter. The
        // kind is compared as text and must be spelled as in the table.
        return Name(kind, row.Position());
    }

    void Update(const std::string& name, const DbTerms& columns) {
        // A name without a row gets an empty list here, so the update does nothing.
        for (const std::int64_t rowId : rowIds[name]) db.UpdateInto(table, columns, {{"rowid", rowId}});
    }

private:
    static std::string Name(std::string_view kind, engine::Vec3 place) {
        return fmt::format("{},{}", kind, Rows::FormatPosition(place));
    }

    DbAccess& db;
    std::string_view table;
    std::unordered_map<std::string, std::vector<std::int64_t>> rowIds;
};

void ImportWorldObjects(DbAccess& db, int level, const ImportLevelInfo& info) {
    // Both passes share one index, built before any object is moved, so the first places in the
    // backup keep matching while x, y and z change.
    ObjectsByPlace objects(db, Schema::GetWupingTable(level), level);
    for (Fields& row : RowsOf(info.sqliteWuping, ",", 6)) {
        const std::string name = ObjectsByPlace::TakeName(row);
        objects.Update(name, {{"status", PlaceParam::kTaken}, {"lastDay", row.Int()}, {"nextDay", row.Int()}});
    }
    // The row 3,1,0,2,5,0,6 finds the objects of kind 3 first placed at 1,0,2 and moves them to
    // 5,0,6.
    for (Fields& row : RowsOf(info.sqliteWupingFloor, ",", 7)) {
        const std::string name = ObjectsByPlace::TakeName(row);
        objects.Update(name, {{"x", row.Float()}, {"y", row.Float()}, {"z", row.Float()}});
    }
}

void ImportPlants(DbAccess& db, int level, std::string_view text) {
    ObjectsByPlace plots(db, Schema::kPlants, level);
    for (Fields& row : RowsOf(text, ",", 15)) {
        const std::string name = ObjectsByPlace::TakeName(row);
        DbTerms columns = {{"plantName", row.Text()}};
        // The export selects its counters from the same list, which keeps both sides in step.
        for (const auto& [column, field] : Rows::kPlantCounters) columns.emplace_back(column, row.Int());
        plots.Update(name, columns);
    }
}

}  // namespace

bool ImportBackupDataUpdate(int level, const ImportLevelInfo& info) {
    // This uses Write and not WriteUnlessSecondPlayer, so the import does not depend on the
    // player's role.
    return Rows::Write([&](DbAccess& db) {
        ImportWorldObjects(db, level, info);
        for (Fields& row : RowsOf(info.sqliteBuild, "@", 9)) {
            db.InsertInto(Schema::kBuildings, {level, row.Text(), row.Float(), row.Float(), row.Float(), row.Text(),
                                               row.Int(), row.Int(), row.Int(), row.Int()});
        }
        ImportPlants(db, level, info.sqlitePlants);
        for (Fields& row : RowsOf(info.sqliteHide, "@", 2)) {
            db.InsertInto(Schema::kHideTasks, {row.Text(), row.Int(), ""});
        }
        for (Fields& row : RowsOf(info.sqliteFood, ",", 4)) {
            db.InsertInto(Schema::kFoodHistory, {level, row.Int(), row.Float(), row.Float(), row.Float()});
        }
    });
}

}  // namespace SqliteUtil
