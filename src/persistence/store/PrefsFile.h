#pragma once

#include <filesystem>

#include "persistence/store/DbAccess.h"
#include "persistence/store/PrefsStore.h"

/// The preferences on disk: an SQLite file with one table of keys and values.
namespace PrefsFile {

/// Opens or creates the file and loads it into the store. A damaged one is renamed, reported and begun afresh.
DbAccess Open(const std::filesystem::path& file, PrefsStore& store);
void Write(DbAccess& db, const PrefsStore::Changes& changes);

}  // namespace PrefsFile
