#include "persistence/store/PrefsFile.h"

#include <fmt/format.h>

#include "persistence/DatabaseError.h"

namespace PrefsFile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTable = "main.preferences";

DbAccess Load(const fs::path& file, PrefsStore& store) {
    DbAccess db(file);
    db.PrepareForCommits("main");
    db.CheckIntegrity("main");
    db.CreateTable(kTable, "key text PRIMARY KEY, value");

    PrefsStore::Values values;
    for (auto row = db.SelectWhere(kTable, "key, value", {}); row.Read();) {
        std::string key = row.Text();
        values.emplace(std::move(key), row.NextIsText() ? PrefsStore::Value(row.Text()) : row.Int());
    }
    store.Reset(std::move(values));
    return db;
}

void SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    fs::rename(file, aside);
    fmt::print(stderr, "The preferences were damaged and start afresh. The old file is kept as {}\n", aside.string());
}

DbAccess LoadOrSetAside(const fs::path& file, PrefsStore& store) {
    try {
        return Load(file, store);
    } catch (const DatabaseError& error) {
        if (!error.IsDamaged()) throw;
    }
    SetAside(file);
    return Load(file, store);
}

}  // namespace

DbAccess Open(const fs::path& file, PrefsStore& store) {
    try {
        return LoadOrSetAside(file, store);
    } catch (const std::runtime_error& error) {
        throw DatabaseError(fmt::format("Cannot open the preferences {}: {}", file.string(), error.what()));
    }
}

void Write(DbAccess& db, const PrefsStore::Changes& changes) {
    for (const auto& [key, value] : changes) {
        db.Delete(kTable, {{"key", key}});
        if (value) db.InsertInto(kTable, {key, std::visit([](const auto& held) { return DbValue(held); }, *value)});
    }
}

}  // namespace PrefsFile
