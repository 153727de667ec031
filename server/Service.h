#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "server/Database.h"
#include "server/Form.h"
#include "server/Http.h"
#include "server/Mailer.h"
#include "server/Settings.h"

namespace server {

/// Seconds since 1970; tests move it on.
using Clock = std::function<std::int64_t()>;
std::int64_t SystemSeconds();

/// What a handler of one request has to hand.
struct Call {
    const Form& form;
    Connection& db;
    const Settings& settings;
    const Mailer& mailer;
    std::int64_t now;
    std::string address;  ///< The client's, for rate limits.
    Database::Kind kind;

    struct Caller {
        std::int64_t uid = 0;
        std::string device;  ///< The device that the token was issued to.
    };
    /// The account that "uid" names and the device of its token, when "sign" is a token of that account that has
    /// not outlived `Settings::tokenLifetimeDays`; refuses with "SignNotMatch" otherwise.
    Caller Identify() const;
    std::int64_t Authenticate() const { return Identify().uid; }
    /// Counts one more hit of `name` in a window of `seconds`; false once there are more than `most` in it.
    bool Allow(const std::string& name, std::int64_t most, std::int64_t seconds) const;
    /// The hits of `name` in its window, without adding one.
    std::int64_t Hits(const std::string& name, std::int64_t seconds) const;
    /// Appended to a SELECT in a transaction, it holds the rows against other writers.
    std::string_view ForUpdate() const;
};

/// The game's paths under "PellwickService/". Every JSON path answers HTTP 200 with {code, success, msg, data}, also
/// when it refuses, since the game shows any HTTP error only as a failed connection.
class Service {
public:
    Service(const Settings& settings, Database& database, const Mailer& mailer, Clock clock = SystemSeconds);
    Service(const Service&) = delete;

    /// The reply to one request read whole; on a worker thread, many at once. What a route throws is answered as
    /// `Failed`.
    HttpReply Answer(const HttpRequest& request) const;
    /// The reply to a request whose work failed unforeseen, a lack of memory among it: "UnknowError" in the envelope.
    static HttpReply Failed();
    /// The reply to a request that the server has no room or time for now: "ServiceNotReady" in the envelope, which
    /// the game shows as maintenance.
    static HttpReply NotReady();
    /// The reply to a request that could not be read: a body over `kMaxBody`, or no HTTP at all. In the envelope too.
    static HttpReply Unreadable(bool tooLarge);
    /// For a request whose route hashes a password (a sign-in, a registration, a change or reset of a password), the
    /// reply when every thread that hashes is taken: "wait a moment", as the page or envelope of that route says it.
    /// None for any other request.
    std::optional<HttpReply> WhenHashersBusy(const HttpRequest& request) const;
    /// The memory that the work of a request may hold beside its body before its reply is made: room that it must
    /// find in the budget before it is worked on. Only an import's is large.
    static size_t WorkRoom(const HttpRequest& request);

private:
    using Handler = std::function<nlohmann::json(Call&)>;
    using Route = std::function<HttpReply(const HttpRequest&)>;
    void Json(const std::string& path, Handler handler);
    void Add(std::string_view method, const std::string& path, Route route);
    void AddPages();

    /// By method and path, as in "POST /PellwickService/velunderAccount/login".
    std::unordered_map<std::string, Route> byPath;
    /// Of the routes that hash a password, by the same keys.
    std::unordered_map<std::string, HttpReply> whenHashersBusy;

    const Settings& settings;
    Database& database;
    const Mailer& mailer;
    Clock clock;
};

/// The largest body of a request; a backup of a level is the largest by far.
inline constexpr size_t kMaxBody = 8 << 20;

namespace routes {
/// The account that the call names, when it has opened online play; refuses with "YouAreNot" otherwise.
std::int64_t OnlinePlayer(const Call& call);

nlohmann::json Register(Call& call);
nlohmann::json Login(Call& call);
nlohmann::json Update(Call& call);
nlohmann::json ResetUserPass(Call& call);
nlohmann::json MailApply(Call& call);
nlohmann::json MailForget(Call& call);
nlohmann::json ListBackup(Call& call);
nlohmann::json BackupMain(Call& call);
nlohmann::json BackupDetail(Call& call);
nlohmann::json BackupApply(Call& call);
nlohmann::json BackupImportNew(Call& call);
nlohmann::json FinishImport(Call& call);
nlohmann::json BackupImportCancel(Call& call);
nlohmann::json SaveRanking(Call& call);
nlohmann::json ListRanking(Call& call);
nlohmann::json ReportError(Call& call);
nlohmann::json ReadyOnline(Call& call);
/// A registration of a new online game, or the keep-alive of one.
nlohmann::json CreateOnline(Call& call);
nlohmann::json FinishOnline(Call& call);
nlohmann::json GetOnlineInfo(Call& call);
nlohmann::json FailConnectOnline(Call& call);
nlohmann::json GetOnlineStatus(Call& call);
nlohmann::json CreateOnlineStatus(Call& call);
nlohmann::json SubmitOnlineStatus(Call& call);
nlohmann::json CancelOpenOnline(Call& call);

/// Plain-text replies.
std::string ReleaseInfo(const Settings& settings);
std::string CheckRealName(const Form& form, std::int64_t now);

/// The pages that mailed links open. Each returns HTML.
std::string ConfirmMail(Call& call);
std::string PasswordForm(Call& call);
std::string SetPassword(Call& call);
}  // namespace routes

}  // namespace server
