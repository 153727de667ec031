/*
 * Stores one backup for each account and hands it back once an import has been allowed. BackupMain
 * writes the account record and claims the account for a device, BackupDetail adds one level at a
 * time, and ListBackup ends the claim and shows what is stored. BackupApply then files an
 * application, BackupImportNew delivers the backup while its status allows it, and FinishImport or
 * BackupImportCancel closes the import. Two pieces of shared state steer this: a backup status
 * above 0 stops all writing of backup content, and the backup_locks row names the device whose
 * levels are accepted.
 */
#include <algorithm>
#include <ostream>

#include <fmt/chrono.h>

#include "core/AccountRecordsJson.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Review.h"
#include "server/Service.h"

namespace server::routes {
namespace {

using nlohmann::json;

/// What `listBackup` says of an account that has never backed up.
constexpr int kNoBackup = -2;
// Well within a 32-bit int, so the narrowing of version in ListBackup loses nothing.
constexpr std::int64_t kMaxVersion = 99'999'999;

// Just the columns that decide whether a request may go on; the content of the backup is read
// separately.
struct Backup {
    std::int64_t id = 0;
    // At 0 or below the backup may be overwritten, above 0 it may not, and from kImportAllowed on
    // it may be imported.
    std::int64_t status = 0;
    std::string phoneId;
    std::int64_t version = 0;
};

/// The caller's backup of that id, or a refusal: nobody touches another account's backup.
Backup OwnBackup(const Call& call, std::int64_t uid, std::string_view lock = {}) {
    const std::int64_t bid = call.form.Int("bid", 1, Form::kMaxInt);
    // The uid is part of the condition, so another account's bid gets the same refusal as one that
    // does not exist. `lock` becomes statement text and therefore has to come from ForUpdate,
    // never from a request; callers that go on to write pass it inside their transaction.
    const auto rows = call.db.Query(
        "SELECT id, status, phone_id, version FROM backups WHERE id = ? AND uid = ?" + std::string(lock), {bid, uid});
    if (rows.empty()) throw Refusal(code::kYouAreNot);
    return {rows[0].Int(0), rows[0].Int(1), rows[0].Text(2), rows[0].Int(3)};
}

// Written in UTC with the seconds dropped: 90061 gives "1970-01-02 01:01".
std::string FormatDate(std::int64_t seconds) {
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(seconds)));
}

/// The game sends its second players wrapped as {"target": [...]}; an import gives them back as the bare list.
std::vector<BackupOnlineInfo> ReadOnlinePlayers(const Form& form, std::int64_t level) {
    const std::string text = form.Text("sqliteOnline", limits::kMaxLevelText);
    // An empty field means no second players and is not an error.
    if (text.empty()) return {};
    constexpr int kMaxDepth = 4;
    try {
        // The callback drops whatever is nested deeper than kMaxDepth instead of building it. The
        // outer object is depth 0, the array 1, a player object 2 and its fields 3, so a plain
        // player fits.
        const json wrapped =
            json::parse(text, [](int depth, json::parse_event_t, const json&) { return depth <= kMaxDepth; });
        // A missing "target" or a wrong type throws a json exception too, so it is refused just
        // like text that does not parse.
        const auto players = wrapped.at("target").get<std::vector<BackupOnlineInfo>>();
        // Each player must name the level of the record that carries it: a record of level 3 with
        // a player of level 4 is refused.
        if (std::ranges::any_of(players, [&](const BackupOnlineInfo& player) { return player.level != level; })) {
            throw Refusal(code::kParamError);
        }
        return players;
    } catch (const json::exception&) {
        throw Refusal(code::kParamError);
    }
}

json EndAllowedImport(const Call& call, ApplicationState how) {
    const std::int64_t uid = call.Authenticate();
    Transaction transaction(call.db);
    // Locks the row before its status is read, so the status cannot change between the check and
    // EndImport.
    const Backup backup = OwnBackup(call, uid, call.ForUpdate());
    if (backup.status < MyBackupInfo::kImportAllowed) throw Refusal(code::kYouAreNot);
    EndImport(call.db, backup.id, how);
    transaction.Commit();
    return true;
}

/// The bytes of `value` written as JSON, counted and not kept.
size_t JsonBytes(const json& value) {
    // Has no buffer of its own, so single characters arrive in overflow and longer runs in xsputn;
    // the two together see every byte.
    struct Counter : std::streambuf {
        size_t count = 0;
        // Returning c reports success. An end-of-file value would put the stream into a failed
        // state and the count would stop short.
        int_type overflow(int_type c) override {
            ++count;
            return c;
        }
        std::streamsize xsputn(const char*, std::streamsize n) override {
            count += static_cast<size_t>(n);
            return n;
        }
    } counter;
    std::ostream out(&counter);
    // A new stream has width 0, which makes the library write compact JSON: {"a":1} counts as 7.
    out << value;
    return counter.count;
}

/// A level record as the game sends it, and as an import gives it back.
ImportLevelInfo ReadLevelRecord(const Form& form) {
    // Read ahead of the other fields because ReadOnlinePlayers compares the players with it.
    const std::int64_t level = form.Int("level", 1, limits::kLevels);
    // The range passed in has to lie within int, since the cast does not check. A fallback of
    // nullopt leaves a field without a default.
    const auto number = [&](std::string_view name, std::int64_t min, std::int64_t max,
                            std::optional<std::int64_t> fallback) {
        return static_cast<int>(form.Int(name, min, max, fallback));
    };
    // The member buPassTask is filled from the form field bePassTask; the two spellings differ, so
    // a search for one misses the other.
    return {
        .level = static_cast<int>(level),
        .attackLevel = number("attackLevel", -1, Form::kMaxInt, std::nullopt),
        .dayNum = number("dayNum", 0, Form::kMaxInt, std::nullopt),
        .extraInt = number("extraInt", Form::kMinInt, Form::kMaxInt, 0),
        .extraStr = form.Text("extraStr", limits::kMaxLevelText),
        .beBuyMap = number("beBuyMap", 0, 1, 0),
        .buPassTask = number("bePassTask", Form::kMinInt, Form::kMaxInt, 0),
        .playerPrefs = form.Text("playerPrefs", limits::kMaxLevelText),
        .sqliteWuping = form.Text("sqliteWuping", limits::kMaxLevelRows),
        .sqliteWupingFloor = form.Text("sqliteWupingFloor", limits::kMaxLevelRows),
        .sqlitePlants = form.Text("sqlitePlants", limits::kMaxLevelRows),
        .sqliteBuild = form.Text("sqliteBuild", limits::kMaxLevelRows),
        .sqliteHide = form.Text("sqliteHide", limits::kMaxLevelRows),
        .sqliteFood = form.Text("sqliteFood", limits::kMaxLevelRows),
        .sqliteOnlineRole = ReadOnlinePlayers(form, level),
    };
}

// Reads by position, so the numbers must follow the SELECT in BackupImportNew. Column 14 holds the
// bare array that BackupDetail wrote, "[]" when there were no players, and thus always parses.
ImportLevelInfo ReadLevel(const Row& row) {
    return {
        .level = static_cast<int>(row.Int(0)),
        .attackLevel = static_cast<int>(row.Int(1)),
        .dayNum = static_cast<int>(row.Int(2)),
        .extraInt = static_cast<int>(row.Int(3)),
        .extraStr = row.Text(4),
        .beBuyMap = static_cast<int>(row.Int(5)),
        .buPassTask = static_cast<int>(row.Int(6)),
        .playerPrefs = row.Text(7),
        .sqliteWuping = row.Text(8),
        .sqliteWupingFloor = row.Text(9),
        .sqlitePlants = row.Text(10),
        .sqliteBuild = row.Text(11),
        .sqliteHide = row.Text(12),
        .sqliteFood = row.Text(13),
        .sqliteOnlineRole = json::parse(row.Text(14)).get<std::vector<BackupOnlineInfo>>(),
    };
}

}  // namespace

json ListBackup(Call& call) {
    const auto [uid, device] = call.Identify();
    // A device asks for the list the moment its backup succeeded and never while one is under way: its backup ended.
    call.db.Query("UPDATE backup_locks SET held_until = ? WHERE uid = ? AND device = ? AND held_until > ?",
                  {call.now, uid, device, call.now});
    MyBackupInfo info{.status = kNoBackup};
    // Filled in before the early return, so an account without a backup still learns whether a
    // mail address is bound.
    info.bindMail = !call.db.Query("SELECT mail FROM accounts WHERE id = ?", {uid}).at(0).IsNull(0);
    const auto rows = call.db.Query(
        "SELECT id, gold_num, status, version, backup_at, game_user_id, phone_id, reason FROM backups WHERE uid = ?",
        {uid});
    if (rows.empty()) return info;
    // The uid is unique in backups, so there is no second row to consider.
    const Row& row = rows[0];
    info.id = static_cast<int>(row.Int(0));
    info.goldNum = static_cast<int>(row.Int(1));
    info.status = static_cast<int>(row.Int(2));
    info.version = static_cast<int>(row.Int(3));
    info.backupDate = FormatDate(row.Int(4));
    info.gameUserId = row.Text(5);
    info.phoneId = row.Text(6);
    info.reason = row.Text(7);
    for (const Row& level : call.db.Query(
             "SELECT level, day_num, attack_level FROM backup_levels WHERE bid = ? ORDER BY level", {info.id})) {
        // Filled by position, so the columns of the SELECT must keep this order; day_num stands
        // before attack_level here, the other way round than in ReadLevel.
        info.backupInfoList.push_back(
            {static_cast<int>(level.Int(0)), static_cast<int>(level.Int(1)), static_cast<int>(level.Int(2))});
    }
    return info;
}

json BackupMain(Call& call) {
    const auto [uid, device] = call.Identify();
    const std::string phoneId = call.form.Text("phoneId", limits::kMaxDeviceText);
    const std::string gameUserId = call.form.Text("gameUserId", limits::kMaxDeviceText);
    const std::int64_t goldNum = call.form.Int("goldNum", 0, Form::kMaxInt);
    const std::int64_t version = call.form.Int("version", 0, kMaxVersion);
    const std::string shopThing = call.form.Text("shopThing", limits::kMaxShopThing);

    Transaction transaction(call.db);
    // Holds off another device of the account that starts its backup at the same moment.
    call.db.Query("SELECT id FROM accounts WHERE id = ?" + std::string(call.ForUpdate()), {uid});
    const auto lock = call.db.Query("SELECT device, held_until FROM backup_locks WHERE uid = ?", {uid});
    const bool mine = !lock.empty() && lock[0].Text(0) == device;
    // A hold until 1000 refuses another device at 999 and lets it through at 1000.
    if (!lock.empty() && !mine && lock[0].Int(1) > call.now) throw Refusal(code::kWaitSomeTimeFive);
    // While an import is applied for or allowed, the backup stays as the review saw it. The level records of earlier
    // backups are kept: a level that did not change since is not sent again.
    const auto rows = call.db.Query(
        "INSERT INTO backups (uid, gold_num, shop_thing, version, phone_id, game_user_id, status, reason, backup_at) "
        "VALUES (?, ?, ?, ?, ?, ?, 0, '', ?) ON CONFLICT (uid) DO UPDATE SET gold_num = excluded.gold_num, "
        "shop_thing = excluded.shop_thing, version = excluded.version, phone_id = excluded.phone_id, "
        "game_user_id = excluded.game_user_id, backup_at = excluded.backup_at WHERE backups.status <= 0 RETURNING id",
        {uid, goldNum, shopThing, version, phoneId, gameUserId, call.now});
    // The upsert returns the id after an insert or an update. No row means that its WHERE found a
    // status above 0 and left the backup untouched.
    if (rows.empty()) throw Refusal(code::kYouAreNot);
    // A device that sends its account record again goes on with its backup and holds the account no longer; just after
    // its backup ended it holds the account not at all, so that a device that waited gets its turn.
    if (!mine || lock[0].Int(1) + limits::kBackupIdle <= call.now) {
        // Suppose kBackupIdle is 60 and this device's hold ended at 1000. At 1030 the row stays as
        // it is and the device goes on without a hold; at 1060 it claims the account anew, until
        // 1120. A new claim also resets started_at, from which BackupDetail measures the longest
        // hold.
        call.db.Query(
            "INSERT INTO backup_locks (uid, device, started_at, held_until) VALUES (?, ?, ?, ?) ON CONFLICT (uid) DO "
            "UPDATE SET device = excluded.device, started_at = excluded.started_at, held_until = excluded.held_until",
            {uid, device, call.now, call.now + limits::kBackupIdle});
    }
    transaction.Commit();
    // This id is the bid that the device must send with each of its levels.
    return rows[0].Int(0);
}

json BackupDetail(Call& call) {
    const auto [uid, device] = call.Identify();
    // Read and parsed before the transaction opens, so a large record does not keep other writers
    // waiting.
    ImportLevelInfo level = ReadLevelRecord(call.form);
    // The game reads an import's reply whole up to a bound: a level that would take more than its share of it could be
    // stored but never come back.
    if (JsonBytes(level) > limits::kMaxLevelReplyBytes) throw Refusal(code::kParamError);
    // Follows the column order of the INSERT from level to updated_at. Most strings are moved, so
    // `level` must not be used after this.
    const Value values[] = {
        std::int64_t{level.level},           std::int64_t{level.attackLevel},
        std::int64_t{level.dayNum},          std::int64_t{level.extraInt},
        std::move(level.extraStr),           std::int64_t{level.beBuyMap},
        std::int64_t{level.buPassTask},      std::move(level.playerPrefs),
        std::move(level.sqliteWuping),       std::move(level.sqliteWupingFloor),
        std::move(level.sqlitePlants),       std::move(level.sqliteBuild),
        std::move(level.sqliteHide),         std::move(level.sqliteFood),
        json(level.sqliteOnlineRole).dump(), call.now,
    };

    Transaction transaction(call.db);
    // BackupApply locks the same row, so no application can slip in between the status check and
    // the write of the level.
    const Backup backup = OwnBackup(call, uid, call.ForUpdate());
    if (backup.status > 0) throw Refusal(code::kYouAreNot);
    // A level belongs to the account record of the device that sent it; another device's would mix the two.
    const auto lock = call.db.Query("SELECT device, started_at FROM backup_locks WHERE uid = ?", {uid});
    // Only the device is compared, not held_until: a late level is still accepted after the hold
    // ran out, as long as no other device has claimed the account.
    if (lock.empty() || lock[0].Text(0) != device) throw Refusal(code::kWaitSomeTimeFive);
    // The bid goes in front as the first of the 17 values, since it is known only once the backup
    // row has been read.
    std::vector<Value> all{backup.id};
    all.insert(all.end(), std::begin(values), std::end(values));
    // One statement, so that a level record is whole or absent whenever the server stops.
    call.db.Query(
        "INSERT INTO backup_levels (bid, level, attack_level, day_num, extra_int, extra_str, be_buy_map, pass_task, "
        "player_prefs, sqlite_wuping, sqlite_wuping_floor, sqlite_plants, sqlite_build, sqlite_hide, sqlite_food, "
        "sqlite_online, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (bid, level) DO UPDATE SET attack_level = excluded.attack_level, day_num = excluded.day_num, "
        "extra_int = excluded.extra_int, extra_str = excluded.extra_str, be_buy_map = excluded.be_buy_map, "
        "pass_task = excluded.pass_task, player_prefs = excluded.player_prefs, sqlite_wuping = excluded.sqlite_wuping, "
        "sqlite_wuping_floor = excluded.sqlite_wuping_floor, sqlite_plants = excluded.sqlite_plants, "
        "sqlite_build = excluded.sqlite_build, sqlite_hide = excluded.sqlite_hide, sqlite_food = excluded.sqlite_food, "
        "sqlite_online = excluded.sqlite_online, updated_at = excluded.updated_at",
        all);
    // A backup under way holds the account a while after each of its levels; one that ended stays ended.
    const std::int64_t until = std::min(lock[0].Int(1) + limits::kBackupLongest, call.now + limits::kBackupIdle);
    // With a start at 1000, kBackupLongest 600 and kBackupIdle 60, a level at 1500 holds the
    // account until 1560, but one at 1580 only until 1600. A device that keeps sending can
    // therefore not shut out the others for good.
    call.db.Query("UPDATE backup_locks SET held_until = ? WHERE uid = ? AND device = ? AND held_until > ?",
                  {until, uid, device, call.now});
    transaction.Commit();
    return true;
}

json BackupApply(Call& call) {
    const std::int64_t uid = call.Authenticate();
    Application application{
        .uid = uid,
        .phoneId = call.form.Text("phoneId", limits::kMaxDeviceText),
        .gameUserId = call.form.Text("gameUserId", limits::kMaxDeviceText),
        .nickName = call.form.HexName("nickName", 0, limits::kMaxNickName),
        .goldNum = call.form.Int("goldNum", 0, Form::kMaxInt),
        .reasonType = call.form.Int("reasonType", 1, 4),
        .reason = call.form.HexText("reason", limits::kMaxReason),
        .phoneType = call.form.Text("phoneType", limits::kMaxDeviceText),
        .inGoogle = call.form.Int("inGoogle", 0, 1, 0),
        .version = call.form.Int("version", 0, kMaxVersion),
    };

    Transaction transaction(call.db);
    const auto account = call.db.Query("SELECT frozen FROM accounts WHERE id = ?", {uid});
    if (account.at(0).Int(0) != 0) throw Refusal(code::kForbidenForApply);
    // The lock makes a BackupDetail for this backup wait until the application is stored, after
    // which it sees the new state.
    const auto backups = call.db.Query("SELECT id FROM backups WHERE uid = ?" + std::string(call.ForUpdate()), {uid});
    if (backups.empty()) throw Refusal(code::kYouAreNot);
    // Taken from the caller's own row and not from the form, so an application cannot name someone
    // else's backup.
    application.bid = backups[0].Int(0);
    // Counts applications whatever became of them, so a cancelled one also starts the pause. One
    // filed at time t blocks the next until exactly t + kApplicationPause, when it no longer
    // counts.
    const auto recent = call.db.Query("SELECT COUNT(*) FROM applications WHERE uid = ? AND created_at > ?",
                                      {uid, call.now - limits::kApplicationPause});
    if (recent.at(0).Int(0) > 0) throw Refusal(code::kHour48Limit);
    application.createdAt = call.now;
    const std::int64_t id = AddApplication(call.db, application);
    // Runs in the same transaction, so an application meant to be approved at once is never left
    // stored without its approval.
    if (call.settings.autoApprove) Approve(call.db, id);
    transaction.Commit();
    return true;
}

json BackupImportNew(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const std::int64_t version = call.form.Int("version", 0, kMaxVersion);
    const std::string phoneId = call.form.Text("phoneId", limits::kMaxDeviceText);
    // Takes no lock because nothing is changed here; a device whose download broke off can ask
    // again while the status still allows it.
    const Backup backup = OwnBackup(call, uid);
    if (backup.status < MyBackupInfo::kImportAllowed || backup.phoneId != phoneId) throw Refusal(code::kYouAreNot);
    // A backup of version 205 is refused to a game of version 204, while a game of 205 or later
    // may import it.
    if (backup.version > version) throw Refusal(code::kUpdateGame);

    // Copied, not held by reference, since the result it comes from is gone at the end of the
    // statement.
    const Row main = call.db.Query("SELECT gold_num, shop_thing FROM backups WHERE id = ?", {backup.id}).at(0);
    ImportInfo info{.bid = static_cast<int>(backup.id),
                    .goldNum = static_cast<int>(main.Int(0)),
                    .shopThing = main.Text(1),
                    .levelInfos = {}};
    for (const Row& row : call.db.Query(
             "SELECT level, attack_level, day_num, extra_int, extra_str, be_buy_map, pass_task, player_prefs, "
             "sqlite_wuping, sqlite_wuping_floor, sqlite_plants, sqlite_build, sqlite_hide, sqlite_food, "
             "sqlite_online FROM backup_levels WHERE bid = ? ORDER BY level",
             {backup.id})) {
        info.levelInfos.push_back(ReadLevel(row));
    }
    // A backup without level records is still delivered, with an empty list.
    return info;
}

json FinishImport(Call& call) {
    return EndAllowedImport(call, ApplicationState::kFinished);
}

// Passes the same status check as FinishImport, so it ends an import that was allowed, not an
// application still waiting for a decision.
json BackupImportCancel(Call& call) {
    return EndAllowedImport(call, ApplicationState::kCancelled);
}

}  // namespace server::routes
