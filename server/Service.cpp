#include "server/Service.h"

#include <chrono>
#include <iostream>

#include <fmt/format.h>
#include <httplib.h>

#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Relay.h"
#include "server/Secrets.h"

namespace server {
namespace {

using nlohmann::json;

constexpr int kSuccess = 200, kRefused = 400, kBroken = 500;
constexpr std::string_view kBase = "/PellwickService/";

/// The fields in the order that the game's record lists them.
std::string Envelope(int code, std::string_view msg, const json& data) {
    constexpr auto kReplaceBad = json::error_handler_t::replace;
    return fmt::format(R"({{"code":{},"success":{},"msg":{},"data":{}}})", code, code == kSuccess,
                       json(msg).dump(-1, ' ', false, kReplaceBad), data.dump(-1, ' ', false, kReplaceBad));
}

void SendJson(httplib::Response& response, const std::string& reply) {
    response.status = kSuccess;
    response.set_content(reply, "application/json");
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

Call::Caller Call::Identify() const {
    const std::int64_t uid = form.Int("uid", 1, Form::kMaxInt);
    const std::string sign = form.Text("sign", 256);
    if (sign.empty()) throw Refusal(code::kSignNotMatch);
    const std::int64_t issuedAfter = now - std::int64_t{settings.tokenLifetimeDays} * limits::kDay;
    const auto rows = db.Query("SELECT phone_id FROM tokens WHERE token_hash = ? AND uid = ? AND created_at > ?",
                               {HashToken(sign), uid, issuedAfter});
    if (rows.empty()) throw Refusal(code::kSignNotMatch);
    return {uid, rows[0].Text(0)};
}

bool Call::Allow(const std::string& name, std::int64_t most, std::int64_t seconds) const {
    const std::int64_t windowOpen = now - seconds;
    const auto rows = db.Query(
        "INSERT INTO limits (name, window_start, hits) VALUES (?, ?, 1) ON CONFLICT (name) DO UPDATE SET "
        "hits = CASE WHEN limits.window_start <= ? THEN 1 ELSE limits.hits + 1 END, "
        "window_start = CASE WHEN limits.window_start <= ? THEN ? ELSE limits.window_start END RETURNING hits",
        {name, now, windowOpen, windowOpen, now});
    return rows.at(0).Int(0) <= most;
}

std::int64_t Call::Hits(const std::string& name, std::int64_t seconds) const {
    const auto rows = db.Query("SELECT hits FROM limits WHERE name = ? AND window_start > ?", {name, now - seconds});
    return rows.empty() ? 0 : rows[0].Int(0);
}

std::string_view Call::ForUpdate() const {
    // SQLite's write transaction holds the whole database already.
    return kind == Database::Kind::kPostgres ? " FOR UPDATE" : "";
}

Service::Service(const Settings& settings, Database& database, const Mailer& mailer, Clock clock)
    : settings(settings), database(database), mailer(mailer), clock(std::move(clock)) {}

namespace {

/// The body of a form, which the HTTP library would only read up to a few kilobytes.
Form ReadForm(const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&](const char* data, size_t size) {
        body.append(data, size);
        return body.size() <= kMaxBody;
    });
    // The library stops reading at the bound too, and then says that the body did not arrive whole.
    if (!whole || body.size() > kMaxBody) throw Refusal(code::kTooLarge);
    return Form::Decode(body);
}

}  // namespace

void Service::Json(httplib::Server& http, const std::string& path, Handler handler) {
    http.Post(std::string(kBase) + path,
              [this, path, handler](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
                  const auto start = std::chrono::steady_clock::now();
                  std::string reply, outcome = "ok";
                  try {
                      const Form form = ReadForm(read);
                      Database::Lease connection = database.Borrow();
                      Call call{form, *connection, settings, mailer, clock(), request.remote_addr, database.GetKind()};
                      reply = Envelope(kSuccess, "", handler(call));
                  } catch (const Refusal& refusal) {
                      reply = Envelope(kRefused, outcome = refusal.what(), nullptr);
                  } catch (const DatabaseError& error) {
                      // A full disk is the operator's to mend; the game says that the server is down for a while.
                      const bool full = error.kind == DatabaseError::Kind::kFull;
                      std::clog << path << (full ? ": storage full: " : ": ") << error.what() << '\n';
                      outcome = full ? code::kServiceNotReady : code::kUnknowError;
                      reply = Envelope(kBroken, outcome, nullptr);
                  } catch (const std::exception& error) {
                      std::clog << path << ": " << error.what() << '\n';
                      reply = Envelope(kBroken, outcome = code::kUnknowError, nullptr);
                  }
                  Log(path, outcome, start);
                  SendJson(response, reply);
              });
}

void Service::Serve(httplib::Server& http) {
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
    for (const auto& [path, handler] : paths) Json(http, path, handler);

    for (const char* platform : {"google", "android", "ios"}) {
        http.Post(std::string(kBase) + "velunder/" + platform,
                  [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader&) {
                      response.set_content(routes::ReleaseInfo(settings), "text/plain; charset=utf-8");
                  });
    }
    http.Post(std::string(kBase) + "velunder/fcmAuth",
              [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                  response.set_content(routes::CheckRealName(ReadForm(read), clock()), "text/plain; charset=utf-8");
              });

    const auto page = [this](std::string (*render)(Call&)) {
        return [this, render](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader* read) {
            std::string html;
            try {
                const Form form = read ? ReadForm(*read) : Form(request.params);
                Database::Lease connection = database.Borrow();
                Call call{form, *connection, settings, mailer, clock(), request.remote_addr, database.GetKind()};
                html = render(call);
            } catch (const std::exception& error) {
                std::clog << request.path << ": " << error.what() << '\n';
                html =
                    "<!DOCTYPE html><meta charset=\"utf-8\"><title>Velunder</title><p>Something went wrong. "
                    "Please try again later.";
            }
            // The pages need nothing from elsewhere, and no other site may frame them.
            response.set_header("Content-Security-Policy",
                                "default-src 'none'; style-src 'unsafe-inline'; "
                                "form-action 'self'; frame-ancestors 'none'");
            response.set_header("Cache-Control", "no-store");
            response.set_header("Referrer-Policy", "no-referrer");
            response.set_content(html, "text/html; charset=utf-8");
        };
    };
    const auto getPage = [&](std::string (*render)(Call&)) {
        return [show = page(render)](const httplib::Request& request, httplib::Response& response) {
            show(request, response, nullptr);
        };
    };
    http.Get(std::string(kBase) + "velunderMail/bind", getPage(routes::ConfirmMail));
    http.Get(std::string(kBase) + "velunderMail/reset", getPage(routes::PasswordForm));
    http.Post(
        std::string(kBase) + "velunderMail/reset",
        [show = page(routes::SetPassword)](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& read) { show(request, response, &read); });

    // Whatever goes wrong before a handler, an unknown path or a body over the bound among it, is still answered in
    // the envelope.
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            const std::string_view msg = response.status == 413 ? code::kTooLarge : code::kNotFound;
            SendJson(response, Envelope(kRefused, msg, nullptr));
            return httplib::Server::HandlerResponse::Handled;
        }));
    http.set_payload_max_length(kMaxBody);
}

}  // namespace server
