#include <unordered_map>

#include <sqlite3.h>

#include "server/Database.h"

namespace server {
namespace {

constexpr int kBusyMilliseconds = 20'000;

class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(const std::string& path) {
        constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db, kFlags, nullptr) != SQLITE_OK) {
            const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw DatabaseError(DatabaseError::Kind::kDown, "Cannot open " + path + ": " + why);
        }
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        // Write-ahead logging keeps every transaction whole when the process is killed, and lets readers go on while
        // one request writes.
        Query("PRAGMA journal_mode=WAL");
        Query("PRAGMA synchronous=NORMAL");
    }

    ~SqliteConnection() override {
        for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    std::vector<Row> Execute(std::string_view sql, std::span<const Value> values) override {
        sqlite3_stmt* statement = Prepare(sql);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        for (size_t i = 0; i < values.size(); ++i) Bind(statement, static_cast<int>(i + 1), values[i]);

        std::vector<Row> rows;
        int status;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
        sqlite3_reset(statement);
        if (status != SQLITE_DONE) Fail();
        return rows;
    }

    void BeginWrite() override { Query("BEGIN IMMEDIATE"); }

private:
    sqlite3_stmt* Prepare(std::string_view sql) {
        const std::string key(sql);
        if (const auto found = statements.find(key); found != statements.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, key.c_str(), static_cast<int>(key.size()), &statement, nullptr) != SQLITE_OK) {
            Fail();
        }
        return statements[key] = statement;
    }

    void Bind(sqlite3_stmt* statement, int index, const Value& value) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(statement, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(statement, index);
        }
    }

    static Row ReadRow(sqlite3_stmt* statement) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
                row.cells.emplace_back();
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.cells.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        }
        return row;
    }

    [[noreturn]] void Fail() {
        const int code = sqlite3_extended_errcode(db);
        DatabaseError::Kind kind = DatabaseError::Kind::kOther;
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            kind = DatabaseError::Kind::kDuplicate;
        if (code == SQLITE_FULL) kind = DatabaseError::Kind::kFull;
        if ((code & 0xff) == SQLITE_CANTOPEN) kind = DatabaseError::Kind::kDown;
        throw DatabaseError(kind, sqlite3_errmsg(db));
    }

    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

class SqliteDatabase : public Database {
public:
    explicit SqliteDatabase(std::string path) : path(std::move(path)) {}
    Kind GetKind() const override { return Kind::kSqlite; }

protected:
    std::unique_ptr<Connection> Connect() override { return std::make_unique<SqliteConnection>(path); }
    // BEGIN IMMEDIATE already keeps every other writer out.
    void LockSchema(Connection&) override {}

private:
    const std::string path;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteDatabase>(path);
}

}  // namespace server
