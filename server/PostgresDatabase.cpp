/*
 * Runs the server's SQL on PostgreSQL through libpq. `OpenPostgres` makes a database whose
 * connections each own one `PGconn`; a statement has its placeholders numbered, goes out with its
 * values as text, and comes back as rows of text cells or as a `DatabaseError` whose kind is
 * chosen from the SQLSTATE. The schema lock belongs to the transaction that takes it, so it must
 * be taken inside one and is released when that ends.
 */
#include <libpq-fe.h>

#include "server/Database.h"

namespace server {
namespace {

constexpr std::string_view kDuplicateState = "23505", kDiskFullState = "53100";
/// Classes of states: "connection exception", and "operator intervention" (57P01 to 57P03: the server shuts down or
/// cannot take connections yet); a query cancelled (57014) is neither.
constexpr std::string_view kConnectionStates = "08", kShutdownStates = "57P0";
/// Any number will do, as long as every server process takes the same.
constexpr std::string_view kSchemaLock = "SELECT pg_advisory_xact_lock(7305517)";

/// The statements are written with "?"; PostgreSQL numbers its values.
std::string NumberValues(std::string_view sql) {
    std::string numbered;
    int count = 0;
    for (const char c : sql) {
        if (c == '?') {
            // "a = ? AND b = ?" becomes "a = $1 AND b = $2". A "?" inside a quoted literal would
            // be numbered too, so statements may use it for values alone.
            numbered += '$' + std::to_string(++count);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

class PostgresConnection : public Connection {
public:
    explicit PostgresConnection(const std::string& conninfo) : connection(PQconnectdb(conninfo.c_str())) {
        // `PQconnectdb` hands back an object for a failed attempt as well. It is finished here
        // because the destructor does not run when the constructor throws, and the message is
        // copied first because it lives in that object.
        if (PQstatus(connection) != CONNECTION_OK) {
            const std::string why = PQerrorMessage(connection);
            PQfinish(connection);
            throw DatabaseError(DatabaseError::Kind::kDown, "Cannot reach the database: " + why);
        }
        Query("SET client_min_messages = warning");
    }

    ~PostgresConnection() override { PQfinish(connection); }

    std::vector<Row> Execute(std::string_view sql, std::span<const Value> values) override {
        // Owns the text of the values until the call is over; it has its full size from the start,
        // so the pointers taken into it stay valid.
        std::vector<std::string> texts(values.size());
        std::vector<const char*> pointers(values.size());
        std::vector<int> lengths(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            // The pointer stays null, which libpq sends as SQL NULL.
            if (std::holds_alternative<std::nullptr_t>(values[i])) continue;
            texts[i] = std::holds_alternative<std::int64_t>(values[i])
                           ? std::to_string(std::get<std::int64_t>(values[i]))
                           : std::get<std::string>(values[i]);
            pointers[i] = texts[i].c_str();
            lengths[i] = static_cast<int>(texts[i].size());
        }
        // Without parameter types the server infers them from the statement; without formats the
        // values go as text, and the final 0 asks for text results.
        PGresult* result = PQexecParams(connection, NumberValues(sql).c_str(), static_cast<int>(values.size()), nullptr,
                                        pointers.data(), lengths.data(), nullptr, 0);
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result);

        // A command that returns no rows has zero tuples and gives an empty vector.
        std::vector<Row> rows(PQntuples(result));
        for (int r = 0; r < PQntuples(result); ++r) {
            for (int c = 0; c < PQnfields(result); ++c) {
                if (PQgetisnull(result, r, c)) {
                    rows[r].cells.emplace_back();
                } else {
                    rows[r].cells.emplace_back(std::string(PQgetvalue(result, r, c), PQgetlength(result, r, c)));
                }
            }
        }
        PQclear(result);
        return rows;
    }

    void BeginWrite() override { Query("BEGIN"); }
    bool IsBroken() const override { return PQstatus(connection) != CONNECTION_OK; }

private:
    [[noreturn]] void Fail(PGresult* result) {
        const char* field = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        // An error that libpq raises itself, such as a lost connection, carries no SQLSTATE; the
        // status of the connection then decides the kind.
        const std::string_view state = field ? field : "";
        DatabaseError::Kind kind = DatabaseError::Kind::kOther;
        if (state == kDuplicateState) kind = DatabaseError::Kind::kDuplicate;
        if (state == kDiskFullState) kind = DatabaseError::Kind::kFull;
        // The server went away, is shutting down, or is starting again.
        if (PQstatus(connection) != CONNECTION_OK || state.starts_with(kConnectionStates) ||
            state.starts_with(kShutdownStates)) {
            kind = DatabaseError::Kind::kDown;
        }
        // Copied before `PQclear`, which frees the message and the field that `state` points into.
        const std::string why = PQresultErrorMessage(result);
        PQclear(result);
        throw DatabaseError(kind, why);
    }

    PGconn* connection;
};

class PostgresDatabase : public Database {
public:
    explicit PostgresDatabase(std::string conninfo) : conninfo(std::move(conninfo)) {}
    Kind GetKind() const override { return Kind::kPostgres; }

protected:
    std::unique_ptr<Connection> Connect() override { return std::make_unique<PostgresConnection>(conninfo); }
    // Two processes that create the same table at once would otherwise collide in the catalogue.
    void LockSchema(Connection& connection) override { connection.Query(kSchemaLock); }

private:
    const std::string conninfo;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& conninfo) {
    return std::make_unique<PostgresDatabase>(conninfo);
}

}  // namespace server
