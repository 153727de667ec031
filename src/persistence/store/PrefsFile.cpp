/*
 * Loads the preferences table of an SQLite file into a PrefsStore and writes changes back to it.
 * Open checks the file before reading; a damaged or foreign one is renamed and a new one begun,
 * while other errors leave the file in place. Write begins no transaction, so its caller must hold
 * one for the changes to stand or fall together.
 */
#include "persistence/store/PrefsFile.h"

#include <fmt/format.h>

#include "persistence/DatabaseError.h"

namespace PrefsFile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTable = "main.preferences";

/// Another program's file, or one whose table has other columns, would otherwise be written into or stop the game.
void RequireOwnShape(DbAccess& db) {
    const bool hasTables = db.ExecuteQuery("SELECT name FROM main.sqlite_master").Read();
    int columns = 0;
    for (auto column = db.ExecuteQuery("SELECT name FROM pragma_table_info('preferences', 'main')"); column.Read();) {
        const std::string name = column.Text();
        // Each expected name counts 1, so the right table gives 2 and a missing one 0. A new file
        // has no tables and passes regardless.
        columns += name == "key" || name == "value";
    }
    if (hasTables && columns != 2) throw DatabaseError("it holds no table of preferences", true);
}

DbAccess Load(const fs::path& file, PrefsStore& store, Found& found) {
    DbAccess db(file);
    db.PrepareForCommits("main");
    db.CheckIntegrity("main");
    RequireOwnShape(db);
    // Comes after the shape check, so that a foreign file is not altered. The value column has no
    // type, so integers and texts stay what they were, as Read relies on.
    db.CreateTable(kTable, "key text PRIMARY KEY, value");
    Read(db, store);
    found.empty = !db.SelectWhere(kTable, "key", {}).Read();
    return db;
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // The names tried are .damaged, .damaged2, .damaged3 and so on, so no earlier file is
    // overwritten.
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    fs::rename(file, aside);
    fmt::print(stderr, "The preferences were damaged. The old file is kept as {}\n", aside.string());
    return aside;
}

DbAccess LoadOrSetAside(const fs::path& file, PrefsStore& store, Found& found) {
    // SQLite cannot open a folder in its place, and so cannot tell it from an unreadable disk.
    std::error_code unreadable;
    if (!fs::is_directory(file, unreadable)) {
        try {
            return Load(file, store, found);
        } catch (const DatabaseError& error) {
            // A locked or unwritable file is not damaged and must not be renamed.
            if (!error.IsDamaged()) throw;
        }
    }
    found.setAside = SetAside(file);
    return Load(file, store, found);
}

}  // namespace

DbAccess Open(const fs::path& file, PrefsStore& store, Found& found) {
    try {
        return LoadOrSetAside(file, store, found);
    } catch (const std::runtime_error& error) {
        throw DatabaseError(fmt::format("Cannot open the preferences {}: {}", file.string(), error.what()));
    }
}

void Read(DbAccess& db, PrefsStore& store) {
    PrefsStore::Values values;
    for (auto row = db.SelectWhere(kTable, "key, value", {}); row.Read();) {
        std::string key = row.Text();
        values.emplace(std::move(key), row.NextIsText() ? PrefsStore::Value(row.Text()) : row.Int());
    }
    // The store is replaced only after every row was read; an error before this leaves it as it
    // was.
    store.Reset(std::move(values));
}

void Write(DbAccess& db, const PrefsStore::Changes& changes) {
    for (const auto& [key, value] : changes) {
        // The key is the primary key, so the old row has to go before the new one. A change
        // without a value ends here, as a deletion.
        db.Delete(kTable, {{"key", key}});
        if (value) db.InsertInto(kTable, {key, std::visit([](const auto& held) { return DbValue(held); }, *value)});
    }
}

}  // namespace PrefsFile
