/*
 * Registers accounts, signs them in and changes their password and nickname, answering each
 * success with the same small account object. Limits and form checks come before the password
 * hash, which is the costly step, and the hash comes before a transaction opens. Register and
 * Login both end in a fresh token for the device named by phoneId, of which the database keeps
 * only a hash; Update works for a caller who already holds one and returns the sign it was sent.
 * Refusals are thrown, and a transaction left that way rolls back.
 */
#include "engine/platform/PasswordHash.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/Service.h"

namespace server::routes {
namespace {

using nlohmann::json;

// The nickname travels as hex, so "AB" goes out as 4142, while sign is the plain token and not its
// stored hash.
json Account(std::int64_t uid, std::string_view nickName, std::string_view sign) {
    return json{{"id", uid}, {"nickName", ToHex(nickName)}, {"sign", sign}};
}

/// Replaces the token of this device, so that the account's other devices stay signed in.
std::string IssueToken(const Call& call, std::int64_t uid, const std::string& phoneId) {
    std::string token = RandomToken();
    // The key is (uid, phone_id), so a second sign-in with the same phoneId overwrites the hash
    // and the earlier token of that device stops matching.
    call.db.Query(
        "INSERT INTO tokens (uid, phone_id, token_hash, created_at) VALUES (?, ?, ?, ?) ON CONFLICT (uid, phone_id) "
        "DO UPDATE SET token_hash = excluded.token_hash, created_at = excluded.created_at",
        {uid, phoneId, HashToken(token), call.now});
    return token;
}

std::string LoginKey(std::string_view userName) {
    return "login:" + std::string(userName);
}

// Counts every attempt that gets past the failure limits, right or wrong, and so needs a counter
// apart from LoginKey, which counts failures.
std::string SignInKey(std::string_view userName) {
    return "signin:" + std::string(userName);
}

}  // namespace

json Register(Call& call) {
    const std::string userName = call.form.Name("userName", limits::kMinUserName, limits::kMaxUserName);
    const std::string password = call.form.Name("passWord", limits::kMinPassword, limits::kMaxPassword);
    const std::string nickName = call.form.HexName("nickName", 1, limits::kMaxNickName);
    const std::string gameUserId = call.form.Text("gameUserId", limits::kMaxDeviceText);
    const std::string phoneId = call.form.Text("phoneId", limits::kMaxDeviceText);
    // Compared before Allow, so that a form refused here does not use up a registration of the
    // address.
    if (userName == password || userName == nickName || password == nickName) throw Refusal(code::kParamError);
    if (!call.Allow("add:" + call.address, limits::kRegistrationsPerAddress, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    // Hashed before the transaction, because SQLite takes its write lock at once and other writers
    // would wait for the hash.
    const std::string hash = engine::HashPassword(password);

    Transaction transaction(call.db);
    const auto accounts = call.db.Query("SELECT COUNT(*) FROM accounts WHERE phone_id = ?", {phoneId});
    // With a limit of 3, the third account finds 2 and passes; the fourth finds 3 and is refused.
    if (accounts.at(0).Int(0) >= call.settings.accountsPerDevice) throw Refusal(code::kAccountTooMuch);
    std::int64_t uid;
    try {
        uid = call.db
                  .Query(
                      "INSERT INTO accounts (user_name, pass_hash, nick_name, game_user_id, phone_id, created_at) "
                      "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                      {userName, hash, nickName, gameUserId, phoneId, call.now})
                  .at(0)
                  .Int(0);
    } catch (const DatabaseError& error) {
        // The unique user_name decides whether a name is free, so two registrations of one name at
        // the same moment cannot both succeed.
        if (error.kind == DatabaseError::Kind::kDuplicate) throw Refusal(code::kAccountExist);
        throw;
    }
    const std::string token = IssueToken(call, uid, phoneId);
    transaction.Commit();
    return Account(uid, nickName, token);
}

json Login(Call& call) {
    // The minimum is 1 here, so a name too short to be registered ends in the same answer as a
    // wrong password.
    const std::string userName = call.form.Name("userName", 1, limits::kMaxUserName);
    const std::string password = call.form.Name("passWord", 1, limits::kMaxPassword);
    const std::string phoneId = call.form.Text("phoneId", limits::kMaxDeviceText);
    // The count comes first, so that once it is reached even the right password is refused for a while.
    if (call.Hits(LoginKey(userName), limits::kLoginWindow) >= limits::kFailedLoginsPerName ||
        call.Hits("login:" + call.address, limits::kLoginWindow) >= limits::kFailedLoginsPerAddress) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    // Counted before the hash, so that a crowd of sign-ins to one account at once hashes only so often; one that is
    // refused here writes nothing.
    if (call.Hits(SignInKey(userName), limits::kLoginWindow) >= limits::kSignInsPerName ||
        !call.Allow(SignInKey(userName), limits::kSignInsPerName, limits::kLoginWindow)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    const auto rows =
        call.db.Query("SELECT id, pass_hash, nick_name, frozen FROM accounts WHERE user_name = ?", {userName});
    if (rows.empty() || !engine::PasswordMatches(rows[0].Text(1), password)) {
        call.Allow(LoginKey(userName), limits::kFailedLoginsPerName, limits::kLoginWindow);
        call.Allow("login:" + call.address, limits::kFailedLoginsPerAddress, limits::kLoginWindow);
        throw Refusal(code::kUserOrPassError);
    }
    // Told only after the password matched, so a stranger does not learn that the account is
    // frozen.
    if (rows[0].Int(3) != 0) throw Refusal(code::kAccountFrozen);
    const std::int64_t uid = rows[0].Int(0);
    return Account(uid, rows[0].Text(2), IssueToken(call, uid, phoneId));
}

json Update(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const std::string password = call.form.Name("passWord", limits::kMinPassword, limits::kMaxPassword);
    const std::string nickName = call.form.HexName("nickName", 1, limits::kMaxNickName);
    if (password == nickName) throw Refusal(code::kParamError);
    const auto rows = call.db.Query("SELECT pass_hash FROM accounts WHERE id = ?", {uid});
    // The form carries the password even when only the nickname changes; matching it against the
    // stored hash keeps such an update from signing out the other devices.
    const bool newPassword = rows.empty() || !engine::PasswordMatches(rows[0].Text(0), password);
    const std::string hash = newPassword ? engine::HashPassword(password) : rows[0].Text(0);

    const std::string sign = call.form.Text("sign", limits::kMaxDeviceText);
    Transaction transaction(call.db);
    // Shares a transaction with the deletion below, so a new password is never stored while the
    // old sign-ins live on.
    call.db.Query("UPDATE accounts SET pass_hash = ?, nick_name = ? WHERE id = ?", {hash, nickName, uid});
    // Whoever knew the old password is signed out on every other device; the caller stays signed in.
    if (newPassword) call.db.Query("DELETE FROM tokens WHERE uid = ? AND token_hash <> ?", {uid, HashToken(sign)});
    transaction.Commit();
    return Account(uid, nickName, sign);
}

json ResetUserPass(Call&) {
    // A password is only ever reset through the link mailed to the bound address.
    throw Refusal(code::kNotOpen);
}

}  // namespace server::routes
