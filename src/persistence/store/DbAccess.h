#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"

struct sqlite3;
struct sqlite3_stmt;

/// A value for a statement. A float becomes the number that its 7 significant digits spell.
struct DbValue {
    DbValue(int number) : value(std::int64_t{number}) {}
    DbValue(std::int64_t number) : value(number) {}
    DbValue(float number);
    DbValue(std::string text) : value(std::move(text)) {}
    DbValue(std::string_view text) : value(std::string(text)) {}
    DbValue(const char* text) : value(std::string(text)) {}

    std::variant<std::int64_t, double, std::string> value;
};

using DbRow = std::vector<DbValue>;

/// A column set to a value, or compared with one.
struct DbTerm {
    DbTerm(std::string_view column, DbValue value) : DbTerm(column, "=", std::move(value)) {}
    DbTerm(std::string_view column, std::string_view operation, DbValue value)
        : column(column), operation(operation), value(std::move(value)) {}

    std::string_view column;
    std::string_view operation;
    DbValue value;
};

using DbTerms = std::vector<DbTerm>;

/// One connection to SQLite. Values are always bound; names, operators and orderings must be fixed texts of the
/// caller. Every failure throws DatabaseError. It has no lock of its own.
class DbAccess {
public:
    /// Walks the rows of a query. The getters take the current row's columns one after another.
    class Cursor {
    public:
        /// Moves to the next row; false after the last.
        bool Read();

        int Int();
        std::int64_t Int64();
        /// 0 for a number that is not finite.
        float Float();
        engine::Vec3 Position();
        /// Empty for NULL.
        std::string Text();
        bool NextIsText() const;
        bool NextIsReal() const;

    private:
        friend DbAccess;
        Cursor(DbAccess& db, const std::string& sql);
        void Bind(std::span<const DbValue> values);

        DbAccess& db;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
        int column = 0;
    };

    /// Creates the file if it is missing.
    explicit DbAccess(const std::filesystem::path& file);

    Cursor ExecuteQuery(const std::string& sql, const DbRow& values = {});
    /// Gives the number of rows changed, as the writers below do.
    int ExecuteNonQuery(const std::string& sql, const DbRow& values = {});

    /// `items` lists columns, and the terms of `where` must all hold. A negative limit is none.
    Cursor SelectWhere(std::string_view table, std::string_view items, const DbTerms& where);
    Cursor SelectWhereOrderLimit(std::string_view table, std::string_view items, const DbTerms& where,
                                 std::string_view order, int limit);
    /// A row holds all the table's columns, in order.
    int InsertInto(std::string_view table, const DbRow& row);
    int BatchInsertInto(std::string_view table, std::span<const DbRow> rows);
    int UpdateInto(std::string_view table, const DbTerms& set, const DbTerms& where);
    int Delete(std::string_view table, const DbTerms& where);
    /// Leaves a table that exists as it is.
    void CreateTable(std::string_view table, std::string_view columns);

    /// Sets the journal and syncing under which a commit is durable and atomic, also across attached files.
    void PrepareForCommits(std::string_view schema);
    /// Throws a DatabaseError that `IsDamaged` unless the file's structure is sound.
    void CheckIntegrity(std::string_view schema);

    /// Copies one of the connection's files to `file`, which it replaces whole or not at all.
    void CopyTo(std::string_view schema, const std::filesystem::path& file);
    /// Whether `file` is named as the unfinished copy of `CopyTo` or as that copy's journal. A copy that was cut off
    /// leaves them.
    static bool IsUnfinishedCopy(const std::filesystem::path& file);
    /// Replaces one of the connection's files by a copy of `file`. Not inside a transaction.
    void CopyFrom(std::string_view schema, const std::filesystem::path& file);

    /// Once anything in a transaction has failed, every statement fails until `Rollback`, so that a caller who
    /// catches the error cannot commit half of the work.
    void Begin();
    void Commit();
    void Rollback() noexcept;
    void SpoilTransaction() { spoiled = inTransaction; }
    bool InTransaction() const { return inTransaction; }

private:
    [[noreturn]] void Fail(int code);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    bool inTransaction = false;
    bool spoiled = false;
};
