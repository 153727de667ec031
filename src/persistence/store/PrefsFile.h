#pragma once

#include <filesystem>
#include <optional>

#include "persistence/store/DbAccess.h"
#include "persistence/store/PrefsStore.h"

/// The preferences on disk: an SQLite file with one table of keys and values.
namespace PrefsFile {

/// What opening found.
struct Found {
    bool empty = false;                             ///< Missing, emptied or set aside: nothing was read.
    std::optional<std::filesystem::path> setAside;  ///< Where the damaged file went.
};

/// Opens or creates the file and loads it into the store. A damaged one, or one that holds something else, is
/// renamed and begun afresh; `found` says where it went, for the caller to tell.
DbAccess Open(const std::filesystem::path& file, PrefsStore& store, Found& found);
/// Loads the store anew from the file that `db` has open as its main one.
void Read(DbAccess& db, PrefsStore& store);
void Write(DbAccess& db, const PrefsStore::Changes& changes);

}  // namespace PrefsFile
