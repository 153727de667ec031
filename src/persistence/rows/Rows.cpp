/*
 * Gives the row files their shared access to the database and their common text forms. Writes pass
 * through Storage::Transact, so a failed outermost write returns false and a nested one throws.
 */
#include "persistence/rows/Rows.h"

#include <fmt/format.h>

#include "core/OnlineConstants.h"
#include "engine/Strings.h"
#include "persistence/Storage.h"

namespace Rows {

SaveFiles::Lease Open() {
    return SaveFiles::Current().Rows();
}

bool Write(const Writer& writer) {
    return Storage::Transact([&] { writer(*Open()); });
}

bool WriteUnlessSecondPlayer(const Writer& writer) {
    // Only a host starts a save, and its thread must not read the role, which the main thread may change.
    const bool inSave = PrefsStore::CurrentHold() == PrefsStore::Hold::Save;
    // For a second player the write is skipped and reported as done, so callers see no failure.
    // During a save the role is not asked and the writer runs.
    return (!inSave && OnlineConstants::IsSecondPlayer()) || Write(writer);
}

std::string FormatPosition(engine::Vec3 pos) {
    return fmt::format("{},{},{}", engine::FormatFloat(pos.x), engine::FormatFloat(pos.y), engine::FormatFloat(pos.z));
}

std::optional<engine::Vec3> ParsePosition(std::string_view text) {
    const std::vector<std::string_view> parts = engine::Split(text, ",");
    // Further parts are ignored: "1,2,3,4" gives 1, 2 and 3.
    if (parts.size() < 3) return std::nullopt;
    const auto x = engine::ParseFloat(parts[0]), y = engine::ParseFloat(parts[1]), z = engine::ParseFloat(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return engine::Vec3(*x, *y, *z);
}

std::string PlantCounterColumns() {
    std::vector<std::string_view> names;
    for (const auto& [column, field] : kPlantCounters) names.push_back(column);
    return fmt::to_string(fmt::join(names, ", "));
}

}  // namespace Rows
