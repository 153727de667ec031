#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "persistence/DatabaseError.h"

/// The player's data on disk: the preferences (PrefsUtil) and the save database (SqliteUtil). See docs/saves.md.
namespace Storage {

/// Loads the preferences kept in `folder`. A damaged preference file is set aside and reported on standard error;
/// one that cannot be opened at all throws DatabaseError. While closed, preferences live in memory only.
void Open(const std::filesystem::path& folder);
/// Hands the frame's preference changes, as one piece, to a background thread. Never waits for the disk.
void EndOfFrame();
/// Writes what is left and forgets everything. Every SaveWriter must be gone by now.
void Close();

/// The text with the open data folder's path written as "<data>", for whatever leaves this machine.
std::string WithoutFolder(std::string_view text);

/// Runs `work` now. The preferences and rows it writes become durable together, or, if any write fails or it throws,
/// none of them happens: the reason goes to standard error and the result is false. Inside another transaction or a
/// save it becomes part of that one, and a failure is thrown on to it.
[[nodiscard]] bool Transact(const std::function<void()>& work);

}  // namespace Storage
