/*
 * Tracks the objects lying in a level: where they are, whether they are taken and on which day
 * they return. InitSaveLevelData writes the rows, SavingChangeData merges a book of changes into
 * them, and the readers return them or those now due. Each tag is represented by its first row,
 * found by ReadObjects. Movable objects also carry their first place, to which they go back once
 * taken. The item finder reads the table on its own and returns a short list of near objects.
 */
#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "persistence/rows/Rows.h"

namespace SqliteUtil {
namespace {

constexpr int kPresent = PlaceParam::kPresent;
constexpr int kTaken = PlaceParam::kTaken;

constexpr int kFinderRowsConsidered = 80;
constexpr size_t kFinderResults = 7;
constexpr float kFinderReach = 75;

// The row's id comes along so that a change can be written to exactly this row, even if its tag
// occurs again.
struct StoredObject {
    std::int64_t rowId = 0;
    PlaceParam object;
    std::string firstPlace;  ///< Of a movable object.
    int lastDay = 0;
    int nextDay = 0;
};

/// The first row of each tag among those that meet `where`. Rows whose kind is no number are left out.
std::vector<StoredObject> ReadObjects(DbAccess& db, int level, DbTerms where = {}) {
    where.emplace_back("level", level);
    auto row = db.SelectWhere(Schema::GetWupingTable(level),
                              "wpType, rowid, wpTag, scale, x, y, z, status, extroInfo, lastDay, nextDay", where);
    std::vector<StoredObject> objects;
    std::unordered_set<std::string> seen;
    while (row.Read()) {
        const std::optional<float> kind = engine::ParseFloat(row.Text());
        // A kind that is no number cannot be matched to a type.
        if (!kind) continue;
        StoredObject stored{.rowId = row.Int64()};
        stored.object.wpType = *kind;
        stored.object.wpTag = row.Text();
        stored.object.scale = row.Float();
        stored.object.pos = row.Position();
        stored.object.status = row.Int();
        stored.firstPlace = row.Text();
        stored.lastDay = row.Int();
        stored.nextDay = row.Int();
        // Later rows with the same tag are dropped, so SavingChangeData leaves them unchanged too.
        if (seen.insert(stored.object.wpTag).second) objects.push_back(std::move(stored));
    }
    return objects;
}

// The return day itself counts: returnDay 10 is met on day 10 but not on day 9. Until the place is
// clear of buildings the object stays away, however late it is.
bool IsBack(const Regrowth& regrowth, int returnDay, engine::Vec3 place) {
    return regrowth.today >= returnDay && regrowth.isAwayFromBuildings(place);
}

DbTerms StateColumns(const PlaceChange& change, engine::Vec3 place, const Regrowth& regrowth) {
    // An object whose return is already due is written as present at once. With today 12 and a
    // return day of 11, the row becomes present with both days set to 12.
    if (change.status == kTaken && IsBack(regrowth, change.beRelifeNextDay, place)) {
        return {{"status", kPresent}, {"lastDay", regrowth.today}, {"nextDay", regrowth.today}};
    }
    return {{"status", change.status}, {"lastDay", change.beChangeDay}, {"nextDay", change.beRelifeNextDay}};
}

DbTerms WithPlace(DbTerms columns, engine::Vec3 place) {
    columns.insert(columns.end(), {{"x", place.x}, {"y", place.y}, {"z", place.z}});
    return columns;
}

DbTerms MovableColumns(const PlaceChange& change, const StoredObject& stored, const Regrowth& regrowth) {
    // A present movable object was put down somewhere, so only its status and place change, and
    // the two days keep their stored values.
    if (change.status == kPresent) return WithPlace({{"status", kPresent}}, change.newPos);
    // The first place is what IsBack tests and what is written, even while the object is still
    // taken, so it will reappear there. Without a readable first place it stays where it is.
    const engine::Vec3 home = Rows::ParsePosition(stored.firstPlace).value_or(stored.object.pos);
    return WithPlace(StateColumns(change, home, regrowth), home);
}

std::vector<PlaceParam> FinderCandidates(std::span<const float> wpTypes, int level) {
    const auto db = Rows::Open();
    auto row = db->SelectWhere(Schema::GetWupingTable(level), "wpType, wpTag, x, y, z",
                               {{"level", level}, {"status", kPresent}});
    std::vector<PlaceParam> candidates;
    // The limit counts matching rows in the order the query yields them, before any distance is
    // known. It is tested before Read, so no row is fetched beyond it.
    while (std::ssize(candidates) < kFinderRowsConsidered && row.Read()) {
        // A kind that cannot be parsed is an empty optional, which equals no number and is
        // skipped.
        if (std::ranges::count(wpTypes, engine::ParseFloat(row.Text())) == 0) continue;
        candidates.push_back({.wpTag = row.Text(), .pos = row.Position()});
    }
    return candidates;
}

}  // namespace

bool InitSaveLevelData(int level, const PlaceGrid& datas, const KindTest& isTracked, const KindTest& isMovable) {
    std::vector<DbRow> rows;
    for (const auto& [x, column] : datas) {
        for (const auto& [z, cell] : column) {
            for (const PlaceParam& object : cell) {
                if (!isTracked(object.wpType)) continue;
                // Backups and returns of movable objects depend on this text; other kinds never
                // change place and store an empty one.
                const std::string firstPlace = isMovable(object.wpType) ? Rows::FormatPosition(object.pos) : "";
                rows.push_back({level, engine::FormatFloat(object.wpType), object.wpTag, object.scale, object.pos.x,
                                object.pos.y, object.pos.z, firstPlace, kPresent, 0, 0});
            }
        }
    }
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        db.BatchInsertInto(Schema::GetWupingTable(level), rows);
        // A level whose rows are stored a second time has not lost what the player achieved in it.
        PrefsUtil::SetLevelStatus(level, std::max(PrefsUtil::GetLevelStatus(level), PrefsUtil::kLevelStarted));
        // Being part of the transaction, the level's status is kept only if its rows are stored as
        // well.
        PrefsUtil::SetLevelPlantsStatus(level, 1);
    });
}

std::vector<PlaceParam> GetLevelDatas(int level, const Regrowth& regrowth) {
    std::vector<StoredObject> rows = ReadObjects(*Rows::Open(), level);
    std::vector<PlaceParam> objects;
    objects.reserve(rows.size());
    for (StoredObject& stored : rows) {
        PlaceParam& object = stored.object;
        // Only the returned copy changes. The row stays taken until a change for this tag is
        // saved.
        if (object.status == kTaken && IsBack(regrowth, stored.nextDay, object.pos)) object.status = kPresent;
        objects.push_back(std::move(object));
    }
    return objects;
}

ChangeBook ListChangeObjCanShowData(int level, int today) {
    ChangeBook due;
    // The days alone decide here, without the test for buildings that IsBack makes, so an object
    // can be listed as due while its place is still blocked.
    for (const auto& stored : ReadObjects(*Rows::Open(), level, {{"status", kTaken}, {"nextDay", "<=", today}})) {
        due[stored.object.wpTag] = {.wpType = stored.object.wpType,
                                    .beChangeDay = stored.lastDay,
                                    .beRelifeNextDay = stored.nextDay,
                                    .newPos = stored.object.pos,
                                    .status = kTaken};
    }
    return due;
}

bool SavingChangeData(int level, const ChangeBook& changeObjs, const Regrowth& regrowth, const KindTest& isMovable) {
    // Without changes there is no need to open a transaction or walk the level.
    if (changeObjs.empty()) return true;
    return Rows::WriteUnlessSecondPlayer([&](DbAccess& db) {
        // The table has no index, so one walk over the level stands in for a search of the table for every tag.
        for (const StoredObject& stored : ReadObjects(db, level)) {
            const auto entry = changeObjs.find(stored.object.wpTag);
            if (entry == changeObjs.end()) continue;
            const PlaceChange& change = entry->second;
            // The kind in the change decides which rule applies, not the one in the row.
            // ReadObjects has already closed its cursor, so these updates do not disturb a running
            // select.
            const DbTerms columns = isMovable(change.wpType) ? MovableColumns(change, stored, regrowth)
                                                             : StateColumns(change, stored.object.pos, regrowth);
            db.UpdateInto(Schema::GetWupingTable(level), columns, {{"rowid", stored.rowId}});
        }
    });
}

tsl::ordered_map<std::string, engine::Vec3> ListMyFindThings(
    std::span<const float> wpTypes, engine::Vec3 myPos, int level,
    const std::function<bool(const std::string& tag, engine::Vec3 pos)>& isGone) {
    std::vector<PlaceParam> candidates;
    try {
        // A database error leaves the list empty, so the finder shows nothing instead of stopping
        // its caller.
        candidates = FinderCandidates(wpTypes, level);
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "The item finder has no answer: {}\n", error.what());
    }
    std::erase_if(candidates, [&](const PlaceParam& object) {
        const engine::Vec3 offset = glm::abs(object.pos - myPos);
        // The reach is tested on x and z separately, which makes a square and not a circle:
        // offsets of 70 and 70 pass, 75 and 0 do not. isGone comes last and is asked only about
        // objects within reach.
        return offset.x >= kFinderReach || offset.z >= kFinderReach || isGone(object.wpTag, object.pos);
    });
    std::ranges::stable_sort(candidates, {},
                             [&](const PlaceParam& object) { return engine::Distance(object.pos, myPos); });

    tsl::ordered_map<std::string, engine::Vec3> nearest;
    for (const PlaceParam& object : candidates) {
        // The sorted order makes the first entry of a tag its nearest, and emplace ignores later
        // ones, which then use up none of the seven results. The map keeps insertion order, so the
        // nearest object comes first.
        if (nearest.size() < kFinderResults) nearest.emplace(object.wpTag, object.pos);
    }
    return nearest;
}

}  // namespace SqliteUtil
