#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The server's storage, the same for SQLite and PostgreSQL. Statements are written once, with "?" for every value,
/// and every value is bound: no text from a request ever becomes part of a statement.
namespace server {

using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;

/// One row of a result; every cell arrives as text, or as none for NULL.
struct Row {
    std::vector<std::optional<std::string>> cells;

    std::int64_t Int(size_t column) const;
    std::string Text(size_t column) const;
    bool IsNull(size_t column) const { return !cells.at(column); }
};

class DatabaseError : public std::runtime_error {
public:
    /// `kFull`: the disk or the database has no room left, and nothing of the statement was stored. `kDown`: the
    /// database cannot be reached (its server is not running or went away, or its file does not open).
    enum class Kind { kOther, kDuplicate, kFull, kDown };
    DatabaseError(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    const Kind kind;
};

/// One connection, used by one thread at a time.
class Connection {
public:
    virtual ~Connection() = default;
    /// Throws DatabaseError. A unique key that is already taken is `Kind::kDuplicate`, a full disk `Kind::kFull`, a
    /// lost connection `Kind::kDown`.
    std::vector<Row> Query(std::string_view sql, std::span<const Value> values) { return Execute(sql, values); }
    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> values = {}) {
        return Execute(sql, std::span<const Value>(values.begin(), values.size()));
    }
    /// A transaction that may write. SQLite takes its write lock at once, so that two writers never deadlock.
    virtual void BeginWrite() = 0;
    /// A broken connection is not given back to the pool.
    virtual bool IsBroken() const { return false; }

protected:
    virtual std::vector<Row> Execute(std::string_view sql, std::span<const Value> values) = 0;
};

/// Commits when `Commit` is called, else rolls back when it ends.
class Transaction {
public:
    explicit Transaction(Connection& connection) : connection(connection) { connection.BeginWrite(); }
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Connection& connection;
    bool done = false;
};

/// A pool of connections, shared by the request threads. Thread-safe.
class Database {
public:
    enum class Kind { kSqlite, kPostgres };

    /// A borrowed connection goes back to the pool when the lease ends, unless it broke.
    class Lease {
    public:
        Lease(Database& database, std::unique_ptr<Connection> connection)
            : database(database), connection(std::move(connection)) {}
        Lease(Lease&&) = default;
        ~Lease();
        Connection* operator->() const { return connection.get(); }
        Connection& operator*() const { return *connection; }

    private:
        Database& database;
        std::unique_ptr<Connection> connection;
    };

    virtual ~Database() = default;
    virtual Kind GetKind() const = 0;
    Lease Borrow();
    /// Makes the tables that are missing. Safe while other processes do the same.
    void CreateSchema();

protected:
    virtual std::unique_ptr<Connection> Connect() = 0;
    /// Holds off other processes that create the schema at the same time.
    virtual void LockSchema(Connection& connection) = 0;

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> idle;
};

/// A file of the data folder; created when missing.
std::unique_ptr<Database> OpenSqlite(const std::string& path);
/// `conninfo` as libpq reads it: "host=127.0.0.1 port=5432 dbname=velunder" or a postgresql:// address.
std::unique_ptr<Database> OpenPostgres(const std::string& conninfo);

}  // namespace server
