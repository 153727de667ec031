#include <arpa/inet.h>
#include <sodium.h>

#include "engine/Strings.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Relay.h"
#include "server/Service.h"

// The registry of open online games, and the invite codes that open online play for an account.
namespace server::routes {
namespace {

using nlohmann::json;

/// Answers of readyOnline: open, closed for the server, closed for this account.
constexpr int kInternetOpen = 1, kInternetClosed = 3, kInternetNotForYou = 4;
constexpr std::int64_t kLan = 1, kRelayed = 2;
/// A game whose host has not refreshed it for this long is no longer found; the host refreshes every 15 s.
constexpr std::int64_t kListedSeconds = 10 * limits::kMinute;
/// Levels that cannot be shared: the flight, and the family levels.
constexpr std::int64_t kBarredLevels[] = {6, 10, 12};

constexpr size_t kMaxAddressList = 256;
constexpr size_t kMaxAddresses = 8;
constexpr size_t kMaxVersionName = 32;
constexpr size_t kMaxCode = 32;
constexpr int kCodeTries = 50;

constexpr std::int64_t kRegistrationsPerAccount = 30;
/// Help codes are short, so looking them up is counted, for the account and for the address.
constexpr std::int64_t kLookupWindow = 10 * limits::kMinute;
constexpr std::int64_t kLookupsPerAccount = 30, kLookupsPerAddress = 100;
constexpr std::int64_t kInviteTriesPerAccount = 10;
/// An account may help one friend a day.
constexpr std::int64_t kHelpsPerDay = 1;
/// A friend's invite code opens online play for two days; the game counts them from the date, which is never longer.
constexpr std::int64_t kHelpOpensFor = 2 * limits::kDay;

/// Local addresses as the host lists them: dotted IPv4 addresses joined by "#", or none at all.
std::string ReadAddresses(const Form& form) {
    const std::string list = form.Text("ip", kMaxAddressList);
    if (list.empty()) return list;
    const auto addresses = engine::Split(list, "#");
    if (addresses.size() > kMaxAddresses) throw Refusal(code::kParamError);
    for (const std::string_view address : addresses) {
        in_addr parsed;
        if (inet_pton(AF_INET, std::string(address).c_str(), &parsed) != 1) throw Refusal(code::kParamError);
    }
    return list;
}

std::string Digits(int count) {
    std::uint32_t low = 1;
    for (int i = 1; i < count; ++i) low *= 10;
    return std::to_string(low + randombytes_uniform(9 * low));
}

std::int64_t HelpsToday(const Call& call, std::int64_t uid) {
    return call.db
        .Query("SELECT COUNT(*) FROM online_helps WHERE helper_uid = ? AND at > ?", {uid, call.now - limits::kDay})
        .at(0)
        .Int(0);
}

/// How many friends have entered the account's invite code.
std::int64_t Helpers(const Call& call, std::int64_t uid) {
    return call.db.Query("SELECT COUNT(*) FROM online_helps WHERE owner_uid = ?", {uid}).at(0).Int(0);
}

/// Whether the account has opened online play: for good, once enough friends entered its invite code, or for a while
/// after it entered a friend's.
bool OpenedOnline(const Call& call, std::int64_t uid) {
    const bool invites = !call.db.Query("SELECT 1 FROM online_invites WHERE uid = ?", {uid}).empty();
    if (invites && Helpers(call, uid) >= call.settings.onlineHelpMax) return true;
    return !call.db.Query("SELECT 1 FROM online_helps WHERE helper_uid = ? AND at > ?", {uid, call.now - kHelpOpensFor})
                .empty();
}

}  // namespace

std::int64_t OnlinePlayer(const Call& call) {
    const std::int64_t uid = call.Authenticate();
    if (!OpenedOnline(call, uid)) throw Refusal(code::kYouAreNot);
    return uid;
}

namespace {

json RegisterGame(Call& call) {
    const std::int64_t uid = OnlinePlayer(call);
    const std::int64_t version = call.form.Int("version", 0, Form::kMaxInt);
    const std::string versionName = call.form.Text("versionName", kMaxVersionName);
    const std::int64_t connectType = call.form.Int("connectType", kLan, kRelayed);
    const std::int64_t level = call.form.Int("level", 1, limits::kLevels);
    const std::int64_t dayNum = call.form.Int("dayNum", 0, Form::kMaxInt);
    const std::int64_t port = call.form.Int("port", 0, 65535);
    const std::string gameUserId = call.form.Text("gameUserId", limits::kMaxDeviceText);
    const std::string phoneId = call.form.Text("phoneId", limits::kMaxDeviceText);
    if (std::ranges::find(kBarredLevels, level) != std::end(kBarredLevels)) throw Refusal(code::kParamError);
    std::string ip;
    if (connectType == kLan) {
        ip = ReadAddresses(call.form);
        if (port == 0) throw Refusal(code::kParamError);
    } else {
        // The relay's join code: it must name a pair that waits for its partner.
        ip = call.form.Text("ip", kMaxCode);
        if (port != 0 ||
            call.db
                .Query("SELECT 1 FROM relay_allocations WHERE code = ? AND join_hash IS NULL AND seen_at >= ?",
                       {ip, call.now - Relay::kIdleSeconds})
                .empty()) {
            throw Refusal(code::kParamError);
        }
    }
    if (!call.Allow("online-create:" + std::to_string(uid), kRegistrationsPerAccount, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    // The name that others see is the account's own, whatever the form says.
    const std::string nickName = call.db.Query("SELECT nick_name FROM accounts WHERE id = ?", {uid}).at(0).Text(0);

    Transaction transaction(call.db);
    // A host has one game open at a time, and the help codes of stale games are free again.
    call.db.Query("UPDATE online_games SET listed = 0 WHERE listed = 1 AND (uid = ? OR refreshed_at < ?)",
                  {uid, call.now - kListedSeconds});
    for (int tries = 0; tries < kCodeTries; ++tries) {
        const std::string code = Digits(4);
        const auto rows = call.db.Query(
            "INSERT INTO online_games (uid, nick_name, version, version_name, connect_type, level, day_num, ip, port, "
            "game_user_id, phone_id, code, listed, created_at, refreshed_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
            {uid, nickName, version, versionName, connectType, level, dayNum, ip, port, gameUserId, phoneId, code,
             call.now, call.now});
        if (rows.empty()) continue;
        transaction.Commit();
        return {{"id", rows[0].Int(0)}, {"code", code}};
    }
    throw Refusal(code::kServiceNotReady);
}

json KeepAlive(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const std::int64_t id = call.form.Int("id", 1, Form::kMaxInt);
    const std::int64_t connectType = call.form.Int("connectType", kLan, kRelayed);
    const std::int64_t dayNum = call.form.Int("dayNum", 0, Form::kMaxInt);
    const auto games = call.db.Query(
        "SELECT connect_type, ip, failed FROM online_games WHERE id = ? AND uid = ? AND listed = 1 AND refreshed_at >= "
        "?",
        {id, uid, call.now - kListedSeconds});
    if (games.empty() || games[0].Int(0) != connectType) throw Refusal(code::kParamError);
    std::string ip = games[0].Text(1);
    if (connectType == kLan) {
        ip = ReadAddresses(call.form);
    } else {
        // Broken: the relay forgot the pair, or its one join was spent by a partner who could not connect.
        const auto pair = call.db.Query("SELECT joined_at FROM relay_allocations WHERE code = ? AND seen_at >= ?",
                                        {ip, call.now - Relay::kIdleSeconds});
        if (pair.empty() || (games[0].Int(2) != 0 && !pair[0].IsNull(0))) {
            call.db.Query("UPDATE online_games SET listed = 0 WHERE id = ?", {id});
            throw Refusal(code::kRelayError);
        }
    }
    call.db.Query("UPDATE online_games SET refreshed_at = ?, day_num = ?, ip = ? WHERE id = ?",
                  {call.now, dayNum, ip, id});
    return 1;
}

}  // namespace

json ReadyOnline(Call& call) {
    const bool signedIn = call.form.Int("uid", 0, Form::kMaxInt) != 0;
    const std::int64_t uid = signedIn ? call.Authenticate() : 0;
    // Play on the local network is offered whatever the answer; only the internet needs the relay.
    if (!call.settings.relay) return kInternetClosed;
    return signedIn && !OpenedOnline(call, uid) ? kInternetNotForYou : kInternetOpen;
}

json CreateOnline(Call& call) {
    // A registration says which release it is; a keep-alive names only its game.
    return call.form.Has("version") ? RegisterGame(call) : KeepAlive(call);
}

json FinishOnline(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const std::int64_t id = call.form.Int("id", 1, Form::kMaxInt);
    const std::int64_t partner = call.form.Int("cuid", 0, Form::kMaxInt);
    if (call.db
            .Query("UPDATE online_games SET listed = 0, partner_uid = ? WHERE id = ? AND uid = ? RETURNING id",
                   {partner, id, uid})
            .empty()) {
        throw Refusal(code::kParamError);
    }
    return true;
}

json GetOnlineInfo(Call& call) {
    const std::int64_t uid = OnlinePlayer(call);
    if (!call.Allow("online-lookup:" + std::to_string(uid), kLookupsPerAccount, kLookupWindow) ||
        !call.Allow("online-lookup:" + call.address, kLookupsPerAddress, kLookupWindow)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    const std::string code(engine::Trim(call.form.Text("code", kMaxCode)));
    const auto games = call.db.Query(
        "SELECT id, ip, port, level, day_num, nick_name, connect_type, version, version_name FROM online_games "
        "WHERE code = ? AND listed = 1 AND refreshed_at >= ?",
        {code, call.now - kListedSeconds});
    if (games.empty()) throw Refusal(code::kParamError);
    const server::Row& game = games[0];
    call.db.Query("INSERT INTO online_lookups (game_id, uid) VALUES (?, ?) ON CONFLICT DO NOTHING", {game.Int(0), uid});
    return {
        {"id", game.Int(0)},
        {"ip", game.Text(1)},
        {"port", game.Int(2)},
        {"level", game.Int(3)},
        {"dayNum", std::to_string(game.Int(4))},
        {"helpName", game.Text(5)},
        {"connectType", game.Int(6)},
        {"version", game.Int(7)},
        {"versionName", game.Text(8)},
    };
}

json FailConnectOnline(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const std::int64_t id = call.form.Int("id", 1, Form::kMaxInt);
    // Only a partner who looked the game up may say that it cannot be reached.
    if (call.db.Query("SELECT 1 FROM online_lookups WHERE game_id = ? AND uid = ?", {id, uid}).empty()) {
        throw Refusal(code::kParamError);
    }
    call.db.Query("UPDATE online_games SET failed = 1 WHERE id = ?", {id});
    return true;
}

json GetOnlineStatus(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const auto own = call.db.Query("SELECT code FROM online_invites WHERE uid = ?", {uid});
    if (!own.empty()) {
        return {{"status", 2},
                {"code", own[0].Text(0)},
                {"helpCount", Helpers(call, uid)},
                {"helpMax", call.settings.onlineHelpMax}};
    }
    const int status = HelpsToday(call, uid) >= kHelpsPerDay ? 1 : 0;
    return {{"status", status}, {"code", ""}, {"helpCount", 0}, {"helpMax", call.settings.onlineHelpMax}};
}

json CreateOnlineStatus(Call& call) {
    const std::int64_t uid = call.Authenticate();
    for (int tries = 0; tries < kCodeTries; ++tries) {
        if (!call.db.Query("SELECT 1 FROM online_invites WHERE uid = ?", {uid}).empty()) return true;
        call.db.Query("INSERT INTO online_invites (uid, code, created_at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                      {uid, Digits(6), call.now});
    }
    throw Refusal(code::kServiceNotReady);
}

json SubmitOnlineStatus(Call& call) {
    const std::int64_t uid = call.Authenticate();
    if (!call.Allow("invite-try:" + std::to_string(uid), kInviteTriesPerAccount, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    const std::string code(engine::Trim(call.form.Text("code", kMaxCode)));
    const auto owners = call.db.Query("SELECT uid FROM online_invites WHERE code = ?", {code});
    // One's own code, a friend helped before, or a second friend on one day: all refused alike.
    if (owners.empty() || owners[0].Int(0) == uid || HelpsToday(call, uid) >= kHelpsPerDay) {
        throw Refusal(code::kParamError);
    }
    if (call.db
            .Query("INSERT INTO online_helps (helper_uid, owner_uid, at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING "
                   "RETURNING helper_uid",
                   {uid, owners[0].Int(0), call.now})
            .empty()) {
        throw Refusal(code::kParamError);
    }
    return true;
}

json CancelOpenOnline(Call& call) {
    const std::int64_t uid = call.Authenticate();
    // Only while nobody has entered the code, so that no friend's help is thrown away.
    call.db.Query(
        "DELETE FROM online_invites WHERE uid = ? AND NOT EXISTS (SELECT 1 FROM online_helps WHERE owner_uid = ?)",
        {uid, uid});
    return true;
}

}  // namespace server::routes
