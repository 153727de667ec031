#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/PlacePlantParam.h"
#include "engine/Math.h"
#include "persistence/store/SaveFiles.h"
#include "persistence/store/Schema.h"

/// What the source files of SqliteUtil share.
namespace Rows {

using Writer = std::function<void(DbAccess& db)>;

/// The database, for reading. Keep the lease for as long as a cursor.
SaveFiles::Lease Open();
/// Runs `writer` as a transaction, or as a step of the caller's.
bool Write(const Writer& writer);
/// The same for a level's state, which the second player's game does not keep.
bool WriteUnlessSecondPlayer(const Writer& writer);

/// "x,y,z".
std::string FormatPosition(engine::Vec3 pos);
/// None unless the text starts with three numbers.
std::optional<engine::Vec3> ParsePosition(std::string_view text);

/// The last columns of a soil plot's row, in order, and the fields they carry.
inline constexpr const auto& kPlantCounters = PlacePlantParam::kCounters;
/// Their names, as a list for a select.
std::string PlantCounterColumns();

}  // namespace Rows
