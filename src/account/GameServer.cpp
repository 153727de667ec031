/*
 * Posts forms to the game server and turns its JSON replies into typed results. A reply is an
 * envelope with a code, a message and the data; Read checks the transport first, then the code,
 * and returns either the data or an error text fit for the player. A reply that says the login has
 * expired also signs the player out, in memory and in storage, so reading a reply can change the
 * shared account state.
 */
#include "account/GameServer.h"

#include <nlohmann/json.hpp>

#include "account/AccountUtil.h"
#include "core/AccountRecordsJson.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/Settings.h"
#include "engine/Strings.h"
#include "engine/platform/Platform.h"

namespace GameServer {
namespace {

using nlohmann::json;

constexpr int kSuccess = 200;
// Spelled as in AccountUtil's table of error texts, which is where Failure finds its translation.
constexpr std::string_view kUnknownError = "UnknowError";
constexpr std::string_view kLoginExpired = "SignNotMatch";

/// A field that is null counts as missing, and so keeps its default.
void DropNulls(json& value) {
    if (!value.is_structured()) return;
    for (auto field = value.begin(); field != value.end();) {
        DropNulls(*field);
        // erase returns the element after the removed one, so the loop advances only once. In an
        // array the rest moves up: [1, null, 2] becomes [1, 2].
        field = field->is_null() ? value.erase(field) : std::next(field);
    }
}

json Parse(const std::string& text) {
    // Far deeper than any reply, and far short of what would overflow the stack.
    constexpr int kMaxDepth = 16;
    // Values nested deeper than this are left out of the result rather than failing it, which also
    // bounds the recursion of DropNulls. Malformed text throws, and Read catches that.
    json parsed = json::parse(text, [](int depth, json::parse_event_t, const json&) { return depth <= kMaxDepth; });
    DropNulls(parsed);
    return parsed;
}

template <class T>
Result<T> Failure(std::string_view code) {
    // A text of the server's own is shown as it comes, so only a line of it.
    constexpr size_t kMostShown = 200;
    // msg keeps the raw code for callers to compare; error is the text to show.
    return {.data = {}, .msg = std::string(code), .error = engine::Shorten(AccountUtil::GetErrorMsg(code), kMostShown)};
}

void SignOut() {
    // Both copies have to go: the stored one alone would bring the expired login back.
    GameData::accountInfo.reset();
    AccountUtil::ClearAccountInfo();
}

}  // namespace

bool IsReachable() {
    // A server on this machine can be reached without any network.
    return Settings::HttpUrl && (engine::Platform::HasNetwork() || engine::Http::IsOnThisMachine(*Settings::HttpUrl));
}

engine::HttpRequest Post(std::string_view path, const engine::HttpForm& form, float timeout) {
    return engine::Http::Post(Settings::HttpUrl ? *Settings::HttpUrl + std::string(path) : "", form, timeout);
}

template <class T>
Result<T> Read(const engine::HttpRequest& request) {
    if (!request.Ok()) return {.data = {}, .msg = {}, .error = LangUtil::GetValue(LangKey::ServiceNoReply)};
    try {
        const json envelope = Parse(request.Text());
        // A missing or null code reads as 0 and so as a failure.
        if (envelope.value("code", 0) == kSuccess) {
            // at throws when "data" is missing, and DropNulls has removed a null one, so even code
            // 200 then ends as the unknown error below.
            return {.data = envelope.at("data").get<T>(), .msg = {}, .error = {}};
        }
        const std::string msg = envelope.value("msg", "");
        if (msg == kLoginExpired) SignOut();
        return Failure<T>(msg.empty() ? kUnknownError : msg);
    } catch (const json::exception&) {
        return Failure<T>(kUnknownError);
    }
}

// The template's body is only in this file, so each type that callers read needs a line here, or
// the program does not link.
template Result<bool> Read(const engine::HttpRequest&);
template Result<int> Read(const engine::HttpRequest&);
template Result<std::int64_t> Read(const engine::HttpRequest&);
template Result<AccountInfo> Read(const engine::HttpRequest&);
template Result<MyBackupInfo> Read(const engine::HttpRequest&);
template Result<MyRankingInfo> Read(const engine::HttpRequest&);
template Result<ImportInfo> Read(const engine::HttpRequest&);
template Result<std::string> Read(const engine::HttpRequest&);
template Result<OnlineInfo> Read(const engine::HttpRequest&);
template Result<OnlineInfoDetail> Read(const engine::HttpRequest&);
template Result<OnlineStatusInfo> Read(const engine::HttpRequest&);
template Result<RelayServerData> Read(const engine::HttpRequest&);

}  // namespace GameServer
