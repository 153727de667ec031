#include "server/Database.h"

#include <fmt/format.h>

#include "engine/Strings.h"

namespace server {
namespace {

/// `{id}` stands for an integer key that the database numbers itself.
constexpr std::string_view kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id {id}, user_name TEXT NOT NULL UNIQUE, pass_hash TEXT NOT NULL, nick_name TEXT NOT NULL,
        game_user_id TEXT NOT NULL, phone_id TEXT NOT NULL, mail TEXT, frozen BIGINT NOT NULL DEFAULT 0,
        created_at BIGINT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS accounts_by_phone ON accounts (phone_id)",
    "CREATE INDEX IF NOT EXISTS accounts_by_mail ON accounts (mail)",
    // One token for each device of an account; only a hash of it is kept.
    R"(CREATE TABLE IF NOT EXISTS tokens (
        uid BIGINT NOT NULL, phone_id TEXT NOT NULL, token_hash TEXT NOT NULL UNIQUE, created_at BIGINT NOT NULL,
        PRIMARY KEY (uid, phone_id)))",
    // The links that mails carry, also kept as hashes.
    R"(CREATE TABLE IF NOT EXISTS mail_codes (
        code_hash TEXT PRIMARY KEY, purpose TEXT NOT NULL, uid BIGINT NOT NULL, mail TEXT NOT NULL,
        lang TEXT NOT NULL, expires_at BIGINT NOT NULL, used BIGINT NOT NULL DEFAULT 0))",
    "CREATE TABLE IF NOT EXISTS limits (name TEXT PRIMARY KEY, window_start BIGINT NOT NULL, hits BIGINT NOT NULL)",
    R"(CREATE TABLE IF NOT EXISTS backups (
        id {id}, uid BIGINT NOT NULL UNIQUE, gold_num BIGINT NOT NULL, shop_thing TEXT NOT NULL,
        version BIGINT NOT NULL, phone_id TEXT NOT NULL, game_user_id TEXT NOT NULL, status BIGINT NOT NULL,
        reason TEXT NOT NULL, backup_at BIGINT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS backup_levels (
        bid BIGINT NOT NULL, level BIGINT NOT NULL, attack_level BIGINT NOT NULL, day_num BIGINT NOT NULL,
        extra_int BIGINT NOT NULL, extra_str TEXT NOT NULL, be_buy_map BIGINT NOT NULL, pass_task BIGINT NOT NULL,
        player_prefs TEXT NOT NULL, sqlite_wuping TEXT NOT NULL, sqlite_wuping_floor TEXT NOT NULL,
        sqlite_plants TEXT NOT NULL, sqlite_build TEXT NOT NULL, sqlite_hide TEXT NOT NULL, sqlite_food TEXT NOT NULL,
        sqlite_online TEXT NOT NULL, updated_at BIGINT NOT NULL, PRIMARY KEY (bid, level)))",
    // The device whose backup of an account is under way, or was the last. Its level records go with its account
    // record, so until `held_until` no other device may start one.
    R"(CREATE TABLE IF NOT EXISTS backup_locks (
        uid BIGINT PRIMARY KEY, device TEXT NOT NULL, started_at BIGINT NOT NULL, held_until BIGINT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS applications (
        id {id}, bid BIGINT NOT NULL, uid BIGINT NOT NULL, phone_id TEXT NOT NULL, game_user_id TEXT NOT NULL,
        nick_name TEXT NOT NULL, gold_num BIGINT NOT NULL, reason_type BIGINT NOT NULL, reason TEXT NOT NULL,
        phone_type TEXT NOT NULL, in_google BIGINT NOT NULL, version BIGINT NOT NULL, created_at BIGINT NOT NULL,
        state TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS applications_by_uid ON applications (uid, created_at)",
    R"(CREATE TABLE IF NOT EXISTS rankings (
        uid BIGINT NOT NULL, level BIGINT NOT NULL, attack_level BIGINT NOT NULL, day_num BIGINT NOT NULL,
        hunt_num BIGINT NOT NULL, run_num BIGINT NOT NULL, catch_num BIGINT NOT NULL, cook_num BIGINT NOT NULL,
        plant_num BIGINT NOT NULL, die_num BIGINT NOT NULL, total_score BIGINT NOT NULL, updated_at BIGINT NOT NULL,
        PRIMARY KEY (uid, level)))",
    "CREATE INDEX IF NOT EXISTS rankings_by_score ON rankings (level, total_score, uid)",
    // How many players of a level have each score, so that a rank is counted over scores, not over players.
    R"(CREATE TABLE IF NOT EXISTS ranking_scores (
        level BIGINT NOT NULL, score BIGINT NOT NULL, players BIGINT NOT NULL, PRIMARY KEY (level, score)))",
    R"(CREATE TABLE IF NOT EXISTS error_log (
        id {id}, at BIGINT NOT NULL, stage TEXT NOT NULL, error_text TEXT NOT NULL, phone_type TEXT NOT NULL))",
    // Open online games. `listed` is 1 while a partner may still find the game by its help code.
    R"(CREATE TABLE IF NOT EXISTS online_games (
        id {id}, uid BIGINT NOT NULL, nick_name TEXT NOT NULL, version BIGINT NOT NULL, version_name TEXT NOT NULL,
        connect_type BIGINT NOT NULL, level BIGINT NOT NULL, day_num BIGINT NOT NULL, ip TEXT NOT NULL,
        port BIGINT NOT NULL, game_user_id TEXT NOT NULL, phone_id TEXT NOT NULL, code TEXT NOT NULL,
        listed BIGINT NOT NULL, failed BIGINT NOT NULL DEFAULT 0, partner_uid BIGINT, created_at BIGINT NOT NULL,
        refreshed_at BIGINT NOT NULL))",
    "CREATE UNIQUE INDEX IF NOT EXISTS online_games_listed ON online_games (code) WHERE listed = 1",
    "CREATE TABLE IF NOT EXISTS online_lookups (game_id BIGINT NOT NULL, uid BIGINT NOT NULL, PRIMARY KEY (game_id, "
    "uid))",
    "CREATE TABLE IF NOT EXISTS online_invites (uid BIGINT PRIMARY KEY, code TEXT NOT NULL UNIQUE, created_at BIGINT "
    "NOT NULL)",
    R"(CREATE TABLE IF NOT EXISTS online_helps (
        helper_uid BIGINT NOT NULL, owner_uid BIGINT NOT NULL, at BIGINT NOT NULL, PRIMARY KEY (helper_uid, owner_uid)))",
    // The relay's allocations: the join code, and of each end (host_hash, join_hash) the public key with which it
    // signs its binds.
    R"(CREATE TABLE IF NOT EXISTS relay_allocations (
        code TEXT PRIMARY KEY, host_hash TEXT NOT NULL UNIQUE, join_hash TEXT UNIQUE, relay_host TEXT NOT NULL,
        relay_port BIGINT NOT NULL, created_at BIGINT NOT NULL, seen_at BIGINT NOT NULL, joined_at BIGINT))",
    "CREATE TABLE IF NOT EXISTS relay_tokens (token_hash TEXT PRIMARY KEY, created_at BIGINT NOT NULL)",
};

}  // namespace

std::int64_t Row::Int(size_t column) const {
    const auto& cell = cells.at(column);
    if (!cell) return 0;
    if (const auto value = engine::ParseInt64(*cell)) return *value;
    throw DatabaseError(DatabaseError::Kind::kOther, "Column " + std::to_string(column) + " is not a number");
}

std::string Row::Text(size_t column) const {
    return cells.at(column).value_or("");
}

Transaction::~Transaction() {
    if (done) return;
    try {
        connection.Query("ROLLBACK");
    } catch (const DatabaseError&) {
        // A connection that broke has nothing left to roll back.
    }
}

void Transaction::Commit() {
    connection.Query("COMMIT");
    done = true;
}

Database::Lease::~Lease() {
    if (!connection || connection->IsBroken()) return;
    const std::scoped_lock lock(database.mutex);
    database.idle.push_back(std::move(connection));
}

Database::Lease Database::Borrow() {
    {
        const std::scoped_lock lock(mutex);
        if (!idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle.back());
            idle.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    return Lease(*this, Connect());
}

void Database::CreateSchema() {
    const std::string_view id =
        GetKind() == Kind::kSqlite ? "INTEGER PRIMARY KEY" : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    Lease connection = Borrow();
    Transaction transaction(*connection);
    LockSchema(*connection);
    for (const std::string_view statement : kSchema) connection->Query(engine::ReplaceAll(statement, "{id}", id));
    transaction.Commit();
}

}  // namespace server
