/*
 * Answers an HTTP request by looking up its method and path in a table filled when the service is
 * constructed. JSON routes decode the body, borrow a database connection, run a handler on a Call
 * and wrap its result in an envelope; page routes work alike but render HTML, and the plain-text
 * routes borrow no connection. Failures become replies at two levels: in the route, where the kind
 * of error is known, and in Answer for what escapes it. The replies built here have HTTP status
 * 200, so a JSON client must read the outcome from the envelope's code.
 */
#include "server/Service.h"

#include <chrono>
#include <iostream>

#include <fmt/format.h>

#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Relay.h"
#include "server/Secrets.h"

namespace server {
namespace {

using nlohmann::json;

// These are codes inside the envelope; kSuccess also serves as the HTTP status of the replies.
constexpr int kSuccess = 200, kRefused = 400, kBroken = 500;
constexpr std::string_view kBase = "/PellwickService/";

/// The fields in the order that the game's record lists them.
std::string Envelope(int code, std::string_view msg, const json& data) {
    // By default dump throws on a string that is not valid UTF-8; with this handler the bad bytes
    // are replaced and the reply still goes out.
    constexpr auto kReplaceBad = json::error_handler_t::replace;
    return fmt::format(R"({{"code":{},"success":{},"msg":{},"data":{}}})", code, code == kSuccess,
                       json(msg).dump(-1, ' ', false, kReplaceBad), data.dump(-1, ' ', false, kReplaceBad));
}

void Log(std::string_view path, std::string_view outcome, std::chrono::steady_clock::time_point start) {
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Forms are never logged: they carry passwords and tokens.
    std::clog << fmt::format("{} {} {:.1f} ms\n", path, outcome, took);
}

}  // namespace

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Requires the token's hash and the uid to match one row, so a token of one account does not work
// with the uid of another. A missing, unknown, mismatched or expired token gets the same refusal,
// which does not tell them apart.
Call::Caller Call::Identify() const {
    const std::int64_t uid = form.Int("uid", 1, Form::kMaxInt);
    const std::string sign = form.Text("sign", 256);
    if (sign.empty()) throw Refusal(code::kSignNotMatch);
    // Widened to 64 bits before the multiplication, so that a long lifetime in days cannot
    // overflow an int. A token created exactly at this moment has already expired.
    const std::int64_t issuedAfter = now - std::int64_t{settings.tokenLifetimeDays} * limits::kDay;
    const auto rows = db.Query("SELECT phone_id FROM tokens WHERE token_hash = ? AND uid = ? AND created_at > ?",
                               {HashToken(sign), uid, issuedAfter});
    if (rows.empty()) throw Refusal(code::kSignNotMatch);
    return {uid, rows[0].Text(0)};
}

// Counts a hit and tells whether it is within the limit, in one statement, so that two requests at
// once cannot both read the same old count. The window is fixed, starting at its first hit. With
// 3600 seconds and now at 10000, a window begun at 6400 starts again with 1 hit, while one begun
// at 6401 goes on counting. Refused hits are counted too, and rolling back a transaction around
// the call also undoes the count.
bool Call::Allow(const std::string& name, std::int64_t most, std::int64_t seconds) const {
    const std::int64_t windowOpen = now - seconds;
    const auto rows = db.Query(
        "INSERT INTO limits (name, window_start, hits) VALUES (?, ?, 1) ON CONFLICT (name) DO UPDATE SET "
        "hits = CASE WHEN limits.window_start <= ? THEN 1 ELSE limits.hits + 1 END, "
        "window_start = CASE WHEN limits.window_start <= ? THEN ? ELSE limits.window_start END RETURNING hits",
        {name, now, windowOpen, windowOpen, now});
    return rows.at(0).Int(0) <= most;
}

// Reads the count without adding to it. Its condition is the opposite of the one by which Allow
// restarts a window, so a window that Allow would restart reads as 0 here.
std::int64_t Call::Hits(const std::string& name, std::int64_t seconds) const {
    const auto rows = db.Query("SELECT hits FROM limits WHERE name = ? AND window_start > ?", {name, now - seconds});
    return rows.empty() ? 0 : rows[0].Int(0);
}

// Meant for the end of a SELECT; the leading space separates it from the text before it.
std::string_view Call::ForUpdate() const {
    // SQLite's write transaction holds the whole database already.
    return kind == Database::Kind::kPostgres ? " FOR UPDATE" : "";
}

namespace {

HttpReply JsonReply(std::string envelope) {
    return {.status = kSuccess, .contentType = "application/json", .body = std::move(envelope)};
}

HttpReply TextReply(std::string text) {
    return {.status = kSuccess, .contentType = "text/plain; charset=utf-8", .body = std::move(text)};
}

// The method is part of the key, which lets GET and POST of velunderMail/reset be different
// routes. Login gives "POST /PellwickService/velunderAccount/login".
std::string Key(std::string_view method, std::string_view path) {
    return fmt::format("{} {}", method, path);
}

constexpr std::string_view kPageFailed =
    "<!DOCTYPE html><meta charset=\"utf-8\"><title>Velunder</title><p>Something went wrong. Please try again later.";

// The address of a page opened from a mail carries the link's form in its query, so no-referrer
// keeps it from being passed on and no-store keeps the page out of caches.
HttpReply PageReply(std::string html) {
    // The pages need nothing from elsewhere, and no other site may frame them.
    return {.status = kSuccess,
            .contentType = "text/html; charset=utf-8",
            .body = std::move(html),
            .headers = {{"Content-Security-Policy",
                         "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"},
                        {"Cache-Control", "no-store"},
                        {"Referrer-Policy", "no-referrer"}}};
}

/// The routes whose work hashes a password, and whether each is a page.
constexpr std::pair<std::string_view, bool> kHashingRoutes[] = {
    {"velunderAccount/add", false},
    {"velunderAccount/login", false},
    {"velunderAccount/update", false},
    {"velunderMail/reset", true},
};

}  // namespace

HttpReply Service::Answer(const HttpRequest& request) const {
    try {
        const auto route = byPath.find(Key(request.method, request.path));
        // A path must match exactly; a known path with the wrong method is not found either.
        if (route == byPath.end()) return JsonReply(Envelope(kRefused, code::kNotFound, nullptr));
        return route->second(request);
    } catch (...) {
        // What a route did not foresee, a lack of memory among it, fails this request alone.
        return Failed();
    }
}

HttpReply Service::Failed() {
    // Built on the first call and copied afterwards.
    static const std::string failed = Envelope(kBroken, code::kUnknowError, nullptr);
    return JsonReply(failed);
}

HttpReply Service::NotReady() {
    static const std::string notReady = Envelope(kBroken, code::kServiceNotReady, nullptr);
    return JsonReply(notReady);
}

HttpReply Service::Unreadable(bool tooLarge) {
    return JsonReply(Envelope(kRefused, tooLarge ? code::kTooLarge : code::kNotFound, nullptr));
}

size_t Service::WorkRoom(const HttpRequest& request) {
    // An import's work holds its rows, its records, their JSON and the envelope at once: some four times its reply,
    // which is at most what the game reads.
    constexpr size_t kImportWorkRoom = 4 * kMaxImportReplyBytes;
    // Must stay equal to the import's path in the constructor, or the import would be given no
    // room at all.
    const bool import =
        request.method == "POST" && request.path == std::string(kBase) + "velunderAccount/backupImportNew";
    return import ? kImportWorkRoom : 0;
}

// Gives the reply prepared in the constructor for a route that hashes passwords, and nothing for
// other routes.
std::optional<HttpReply> Service::WhenHashersBusy(const HttpRequest& request) const {
    const auto route = whenHashersBusy.find(Key(request.method, request.path));
    if (route == whenHashersBusy.end()) return std::nullopt;
    return route->second;
}

// emplace keeps an existing entry, so a second route for the same method and path would be dropped
// without a sign.
void Service::Add(std::string_view method, const std::string& path, Route route) {
    byPath.emplace(Key(method, std::string(kBase) + path), std::move(route));
}

void Service::Json(const std::string& path, Handler handler) {
    // The route keeps the pointer to this service, so the service must stay at its address as long
    // as its routes are used.
    Add("POST", path, [this, path, handler](const HttpRequest& request) {
        const auto start = std::chrono::steady_clock::now();
        std::string reply, outcome = "ok";
        try {
            const Form form = Form::Decode(request.body);
            Database::Lease connection = database.Borrow();
            // The clock is read once, so everything a handler does with call.now sees the same
            // moment.
            Call call{form, *connection, settings, mailer, clock(), request.address, database.GetKind()};
            // The lease ends with the try block, so the connection is given back before an error
            // is logged or answered.
            reply = Envelope(kSuccess, "", handler(call));
        } catch (const Refusal& refusal) {
            // The catch clauses are tried in order, so the general one has to stay last.
            reply = Envelope(kRefused, outcome = refusal.what(), nullptr);
        } catch (const DatabaseError& error) {
            // A full disk or a database that is down is the operator's to mend; the game says that the server is down
            // for a while.
            const bool full = error.kind == DatabaseError::Kind::kFull, down = error.kind == DatabaseError::Kind::kDown;
            const std::string_view said = full ? ": storage full: " : down ? ": database down: " : ": ";
            std::clog << path << said << error.what() << '\n';
            // On a full disk, for example, the log gets the path, "storage full" and the error's
            // text, while the game gets only code 500 and kServiceNotReady.
            outcome = full || down ? code::kServiceNotReady : code::kUnknowError;
            reply = Envelope(kBroken, outcome, nullptr);
        } catch (const std::exception& error) {
            std::clog << path << ": " << error.what() << '\n';
            reply = Envelope(kBroken, outcome = code::kUnknowError, nullptr);
        }
        Log(path, outcome, start);
        return JsonReply(std::move(reply));
    });
}

Service::Service(const Settings& settings, Database& database, const Mailer& mailer, Clock clock)
    : settings(settings), database(database), mailer(mailer), clock(std::move(clock)) {
    const std::pair<const char*, Handler> paths[] = {
        {"velunderAccount/add", routes::Register},
        {"velunderAccount/login", routes::Login},
        {"velunderAccount/update", routes::Update},
        {"velunderAccount/resetUserPass", routes::ResetUserPass},
        {"velunderAccount/listBackup", routes::ListBackup},
        {"velunderAccount/backupMain", routes::BackupMain},
        {"velunderAccount/backupDetail", routes::BackupDetail},
        {"velunderAccount/backupApply", routes::BackupApply},
        {"velunderAccount/backupImportNew", routes::BackupImportNew},
        {"velunderAccount/finishImport", routes::FinishImport},
        {"velunderAccount/backupImportCancel", routes::BackupImportCancel},
        {"velunderMail/mailApply", routes::MailApply},
        {"velunderMail/mailForget", routes::MailForget},
        {"velunderRank/saveRanking", routes::SaveRanking},
        {"velunderRank/list", routes::ListRanking},
        {"velunder/error", routes::ReportError},
        {"velunderOnline/readyOnline", routes::ReadyOnline},
        {"velunderOnline/createOnline", routes::CreateOnline},
        {"velunderOnline/finishOnline", routes::FinishOnline},
        {"velunderOnline/getOnlineInfo", routes::GetOnlineInfo},
        {"velunderOnline/failConnectOnline", routes::FailConnectOnline},
        {"velunderOnline/getOnlineStatus", routes::GetOnlineStatus},
        {"velunderOnline/createOnlineStatus", routes::CreateOnlineStatus},
        {"velunderOnline/submitOnlineStatus", routes::SubmitOnlineStatus},
        {"velunderOnline/cancelOpenOnline", routes::CancelOpenOnline},
        {"velunderRelay/signIn", routes::RelaySignIn},
        {"velunderRelay/allocate", routes::RelayAllocate},
        {"velunderRelay/join", routes::RelayJoin},
    };
    // A handler missing from the table above is unreachable: its path is answered as not found.
    for (const auto& [path, handler] : paths) Json(path, handler);
    // The busy replies are prepared here, in the form that each route's caller expects: HTML for a
    // page, a refusal in an envelope for the rest.
    for (const auto& [path, page] : kHashingRoutes) {
        whenHashersBusy.emplace(Key("POST", std::string(kBase) + std::string(path)),
                                page ? PageReply(std::string(kPageFailed))
                                     : JsonReply(Envelope(kRefused, code::kWaitSomeTimeFive, nullptr)));
    }

    for (const char* platform : {"google", "android", "ios"}) {
        Add("POST", std::string("velunder/") + platform,
            [this](const HttpRequest&) { return TextReply(routes::ReleaseInfo(this->settings)); });
    }
    // Inside this constructor the bare names clock and settings mean its parameters, and clock has
    // been moved from, so the routes reach the members through this. These plain-text routes catch
    // nothing themselves; what they throw ends in Answer.
    Add("POST", "velunder/fcmAuth", [this](const HttpRequest& request) {
        return TextReply(routes::CheckRealName(Form::Decode(request.body), this->clock()));
    });
    AddPages();
}

void Service::AddPages() {
    // A link in a mail opens a page with the form in its query; the page's own form posts a body.
    const auto page = [this](std::string (*render)(Call&), bool posted) {
        // Copies render and posted, because the outer lambda is gone by the time a request
        // arrives.
        return [this, render, posted](const HttpRequest& request) {
            std::string html;
            try {
                const Form form = Form::Decode(posted ? request.body : request.query);
                Database::Lease connection = database.Borrow();
                Call call{form, *connection, settings, mailer, clock(), request.address, database.GetKind()};
                html = render(call);
            } catch (const std::exception& error) {
                // Logs the path without the query, which holds the form of the mailed link. The
                // visitor sees only the general failure page.
                std::clog << request.path << ": " << error.what() << '\n';
                html = kPageFailed;
            }
            return PageReply(std::move(html));
        };
    };
    Add("GET", "velunderMail/bind", page(routes::ConfirmMail, false));
    // The same path twice: GET shows the form from the link's query, POST takes the new password
    // from the body.
    Add("GET", "velunderMail/reset", page(routes::PasswordForm, false));
    Add("POST", "velunderMail/reset", page(routes::SetPassword, true));
}

}  // namespace server
