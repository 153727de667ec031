/*
 * Wraps one SQLite connection: the writers build SQL from names the caller gives, bind the values
 * through a Cursor and step it. Placeholders are matched by position, so text and values are
 * always built in the same order. A statement that fails goes through Fail, which spoils an open
 * transaction; from then on no new Cursor can be made and Commit throws, until Rollback clears the
 * flag. Whole files are copied with SQLite's backup functions, and CopyTo writes under a temporary
 * name before it renames.
 */
#include "persistence/store/DbAccess.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Strings.h"
#include "persistence/DatabaseError.h"

namespace {

// A statement that meets another connection's lock retries for up to 2 seconds, then fails as
// busy, which CauseOf reports as Other.
constexpr int kBusyTimeoutMs = 2000;
// SQLite reads a negative LIMIT as none, so one query text serves both cases.
constexpr int kNoLimit = -1;
/// Marks a copy until it is whole.
constexpr std::string_view kUnfinished = ".part";
constexpr std::string_view kJournal = "-journal";

DatabaseError SpoiledError() {
    return DatabaseError("an earlier step of the transaction failed");
}

// The detour through text makes 0.1f the double 0.1, where a plain cast would give 0.10000000149.
// NaN and the infinities become 0; SQLite would store a bound NaN as NULL.
double SevenDigits(float number) {
    const std::string digits = engine::FormatFloat(std::isfinite(number) ? number : 0);
    double rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return rounded;
}

/// Spells the terms with placeholders and appends their values to `values`.
std::string Spell(const DbTerms& terms, std::string_view separator, DbRow& values) {
    std::string sql;
    for (const DbTerm& term : terms) {
        // The terms a = 1 and b > 2, joined by " AND ", give "a = ? AND b > ?" and append 1, then
        // 2.
        sql += fmt::format("{}{} {} ?", sql.empty() ? "" : separator, term.column, term.operation);
        values.push_back(term.value);
    }
    return sql;
}

DatabaseError::Cause CauseOf(int code) {
    using Cause = DatabaseError::Cause;
    // An extended code keeps its primary code in the low byte: 1032 & 0xff is 8, SQLITE_READONLY.
    switch (code & 0xff) {
        case SQLITE_FULL: return Cause::DiskFull;
        // A journal that cannot be made beside the file means a folder that may not be written.
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return Cause::ReadOnly;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Cause::Damaged;
        default: return Cause::Other;
    }
}

// Without terms there is no WHERE at all, so an update or delete then touches every row of the
// table.
std::string Where(const DbTerms& terms, DbRow& values) {
    return terms.empty() ? "" : " WHERE " + Spell(terms, " AND ", values);
}

}  // namespace

DbValue::DbValue(float number) : value(SevenDigits(number)) {}

// A cursor refers to its DbAccess and must end before that is closed or moved: sqlite3_close
// refuses while a statement is still open.
DbAccess::Cursor::Cursor(DbAccess& db, const std::string& sql) : db(db), statement(nullptr, sqlite3_finalize) {
    if (db.spoiled) throw SpoiledError();
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(db.connection.get(), sql.c_str(), -1, &prepared, nullptr);
    statement.reset(prepared);
    if (code != SQLITE_OK) db.Fail(code);
}

void DbAccess::Cursor::Bind(std::span<const DbValue> values) {
    struct Binder {
        sqlite3_stmt* statement;
        int index;

        int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
        int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
        int operator()(const std::string& text) const {
            // SQLITE_TRANSIENT makes SQLite copy the text, since a cursor is often read after the
            // values it was bound from are gone.
            return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
    };
    // SQLite refuses to bind to a statement that has been stepped and not reset. The result is
    // ignored because it only repeats the error of the last step.
    sqlite3_reset(statement.get());
    int index = 0;
    for (const DbValue& bound : values) {
        // SQLite counts parameters from 1, hence the increment before use. A value beyond the last
        // placeholder fails as out of range.
        const int code = std::visit(Binder{statement.get(), ++index}, bound.value);
        if (code != SQLITE_OK) db.Fail(code);
    }
}

// Stop at the first false: one more step would run the statement from its start again.
bool DbAccess::Cursor::Read() {
    column = 0;
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) db.Fail(code);
    return code == SQLITE_ROW;
}

int DbAccess::Cursor::Int() {
    // SQLite would cut a larger number, or a real one such as 1e300, to its low 32 bits.
    return engine::ClampToInt(sqlite3_column_int64(statement.get(), column++));
}

std::int64_t DbAccess::Cursor::Int64() {
    return sqlite3_column_int64(statement.get(), column++);
}

float DbAccess::Cursor::Float() {
    const double number = sqlite3_column_double(statement.get(), column++);
    // Casting a double beyond the float range, such as 1e300, is undefined, so it is tested first.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

engine::Vec3 DbAccess::Cursor::Position() {
    // Braces fix the evaluation from left to right, so three successive columns land in order; the
    // arguments of a plain call could be read in any order.
    return engine::Vec3{Float(), Float(), Float()};
}

std::string DbAccess::Cursor::Text() {
    // The text is fetched before its size, because fetching may convert the value and the size
    // must be that of the converted form. Only the second call advances, so both see the same
    // column.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(statement.get(), column++));
    return text ? std::string(text, size) : std::string();
}

bool DbAccess::Cursor::NextIsText() const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_TEXT;
}

bool DbAccess::Cursor::NextIsReal() const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_FLOAT;
}

DbAccess::DbAccess(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle even when opening fails. It is owned before the check, so that
    // Fail can read its message and it still gets closed.
    connection.reset(opened);
    if (code != SQLITE_OK) Fail(code);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

// Nothing runs yet: the first Read executes the statement, so a writing statement must be stepped,
// as ExecuteNonQuery does.
DbAccess::Cursor DbAccess::ExecuteQuery(const std::string& sql, const DbRow& values) {
    Cursor cursor(*this, sql);
    cursor.Bind(values);
    return cursor;
}

int DbAccess::ExecuteNonQuery(const std::string& sql, const DbRow& values) {
    ExecuteQuery(sql, values).Read();
    // SQLite updates this count only for INSERT, UPDATE and DELETE; after other statements it is
    // left from an earlier one.
    return sqlite3_changes(connection.get());
}

DbAccess::Cursor DbAccess::SelectWhere(std::string_view table, std::string_view items, const DbTerms& where) {
    return SelectWhereOrderLimit(table, items, where, "rowid", kNoLimit);
}

DbAccess::Cursor DbAccess::SelectWhereOrderLimit(std::string_view table, std::string_view items, const DbTerms& where,
                                                 std::string_view order, int limit) {
    DbRow values;
    const std::string sql =
        fmt::format("SELECT {} FROM {}{} ORDER BY {} LIMIT ?", items, table, Where(where, values), order);
    // The limit's placeholder is the last in the text, so it is appended after Where has added its
    // values: a = 1 with limit 5 binds 1, then 5.
    values.emplace_back(limit);
    return ExecuteQuery(sql, values);
}

int DbAccess::InsertInto(std::string_view table, const DbRow& row) {
    return BatchInsertInto(table, {&row, 1});
}

int DbAccess::BatchInsertInto(std::string_view table, std::span<const DbRow> rows) {
    if (rows.empty()) return 0;
    // The first row sets the width, and all rows must share it. Bindings survive a reset, so a
    // shorter row would store values of the row before. Outside a transaction each row commits by
    // itself.
    const std::vector<char> placeholders(rows.front().size(), '?');
    Cursor insert(*this, fmt::format("INSERT INTO {} VALUES ({})", table, fmt::join(placeholders, ", ")));
    for (const DbRow& row : rows) {
        insert.Bind(row);
        insert.Read();
    }
    return static_cast<int>(rows.size());
}

int DbAccess::UpdateInto(std::string_view table, const DbTerms& set, const DbTerms& where) {
    DbRow values;
    std::string sql = fmt::format("UPDATE {} SET {}", table, Spell(set, ", ", values));
    // A separate step, since the values of SET must come before those of WHERE and the arguments
    // of one call have no fixed order.
    sql += Where(where, values);
    return ExecuteNonQuery(sql, values);
}

int DbAccess::Delete(std::string_view table, const DbTerms& where) {
    DbRow values;
    const std::string sql = fmt::format("DELETE FROM {}{}", table, Where(where, values));
    return ExecuteNonQuery(sql, values);
}

void DbAccess::CreateTable(std::string_view table, std::string_view columns) {
    ExecuteNonQuery(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table, columns));
}

void DbAccess::PrepareForCommits(std::string_view schema) {
    // With a write-ahead log each file would commit on its own.
    ExecuteNonQuery(fmt::format("PRAGMA {}.journal_mode = DELETE", schema));
    ExecuteNonQuery(fmt::format("PRAGMA {}.synchronous = FULL", schema));
}

void DbAccess::CheckIntegrity(std::string_view schema) {
    // The argument ends the check at the first problem. A sound file answers with the single row
    // "ok".
    Cursor verdict = ExecuteQuery(fmt::format("PRAGMA {}.quick_check(1)", schema));
    if (!verdict.Read() || verdict.Text() != "ok") throw DatabaseError("the file is damaged", true);
}

namespace {

/// Copies the whole of one file into another, both through open connections.
void Copy(sqlite3* to, std::string_view toSchema, sqlite3* from, std::string_view fromSchema) {
    sqlite3_backup* backup =
        sqlite3_backup_init(to, std::string(toSchema).c_str(), from, std::string(fromSchema).c_str());
    if (!backup) throw DatabaseError(sqlite3_errmsg(to), CauseOf(sqlite3_errcode(to)));
    // -1 copies all remaining pages in one step.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    // Finishing is needed even after a failed step, to free the backup, but the step's error is
    // the one to report. After a complete copy the code is that of finishing, SQLITE_OK.
    const int code = stepped != SQLITE_DONE ? stepped : finished;
    if (code != SQLITE_DONE && code != SQLITE_OK) throw DatabaseError(sqlite3_errstr(code), CauseOf(code));
}

}  // namespace

void DbAccess::CopyTo(std::string_view schema, const std::filesystem::path& file) {
    const std::filesystem::path part = file.string() + std::string(kUnfinished);
    std::filesystem::remove(part);
    // SQLite would take a journal left by an earlier copy for the new file's own and play it back
    // into it.
    std::filesystem::remove(part.string() + std::string(kJournal));
    {
        // The inner block closes the copy before the rename gives it its final name.
        DbAccess copy(part);
        Copy(copy.connection.get(), "main", connection.get(), schema);
    }
    std::filesystem::rename(part, file);
}

bool DbAccess::IsUnfinishedCopy(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with(kUnfinished) || name.ends_with(std::string(kUnfinished) + std::string(kJournal));
}

void DbAccess::CopyFrom(std::string_view schema, const std::filesystem::path& file) {
    // The file must exist: opening creates a missing one, and its emptiness would then be copied
    // over the schema.
    DbAccess original(file);
    Copy(connection.get(), schema, original.connection.get(), "main");
}

void DbAccess::Begin() {
    ExecuteNonQuery("BEGIN");
    // Set only after BEGIN has succeeded, so a failed one leaves nothing to spoil.
    inTransaction = true;
}

void DbAccess::Commit() {
    // COMMIT bypasses Cursor and its check, so the flag is tested here too.
    if (spoiled) throw SpoiledError();
    const int code = sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr);
    // A commit across files takes effect when their shared journal is deleted. If only the sync of the folder after
    // that fails, the new state stands, and calling it a failure would make the retry store it twice.
    const bool committed = code == SQLITE_OK || sqlite3_extended_errcode(connection.get()) == SQLITE_IOERR_DIR_FSYNC;
    // The transaction still counts as open after this, and the caller has to call Rollback.
    if (!committed) Fail(code);
    inTransaction = false;
}

// SQLite may already have rolled back by itself after a grave error. Autocommit is then on again,
// and a second ROLLBACK would only fail.
void DbAccess::Rollback() noexcept {
    // Should this fail too, the journal stays behind and SQLite plays it back before the next read.
    if (!sqlite3_get_autocommit(connection.get()))
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction = spoiled = false;
}

void DbAccess::Fail(int code) {
    SpoilTransaction();
    // The message belongs to the connection's latest call, so no other SQLite call may come
    // between the failure and this line.
    throw DatabaseError(sqlite3_errmsg(connection.get()), CauseOf(code));
}
