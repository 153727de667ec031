/*
 * Closes the partner link, finds the IPv4 addresses to give a partner, and gets a relay pair from
 * the game server. The two relay sequences follow one path: SignIn fills the token kept for the
 * run, a request is polled until it is done, and EndOf decides whether the reply can make a link.
 * Their result goes into the caller's Task, with data set before done, so a poller that sees done
 * can read data at once.
 */
#include "online/OnlineUtil.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sodium.h>

#include "account/GameServer.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/Settings.h"
#include "engine/Strings.h"
#include "online/OnlineNetwork.h"

namespace OnlineUtil {

void ShutDownOnline() {
    OnlineNetwork& network = OnlineNetwork::Get();
    if (network.IsRunning()) network.ShutdownSoon();
    if (OnlineConstants::OnlineType <= OnlineConstants::kHost) OnlineConstants::OnlineType = OnlineConstants::kOffline;
}

std::string GetLocalIp() {
    if (!Settings::onlineAddress.empty()) return Settings::onlineAddress;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string others;
    std::string home;
    for (const ifaddrs* entry = list; entry && home.empty(); entry = entry->ifa_next) {
        // An interface may have no address, so the pointer is tested first, and the family must be
        // AF_INET before the cast to sockaddr_in holds.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        // The loopback range, also the 127.0.1.1 by which some systems name themselves, reaches nobody else.
        if ((ntohl(address.s_addr) >> 24) == 127) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (!inet_ntop(AF_INET, &address, text, sizeof text)) continue;
        const std::string_view shown(text);
        if (shown.starts_with("192.168.")) {
            home = shown;
        } else {
            // The first address goes in bare and a later one after a "#", so the list neither
            // starts nor ends with the separator.
            others += (others.empty() ? "" : "#") + std::string(shown);
        }
    }
    freeifaddrs(list);
    return home.empty() ? others : home;
}

}  // namespace OnlineUtil

namespace RelayUtil {
namespace {

/// The token of this run, which names no account; the server gives it to an account that has opened online play.
std::string token;

engine::Sequence SignIn() {
    // Without an account the token stays empty, which the callers take as a failed step. A failed
    // sign-in leaves it empty too, so the next call tries again.
    if (!token.empty() || !GameData::accountInfo) co_return;
    const auto request = GameServer::Post("velunderRelay/signIn", {{"uid", std::to_string(GameData::accountInfo->id)},
                                                                   {"sign", GameData::accountInfo->sign}});
    co_await engine::Until([&] { return request.Done(); });
    token = GameServer::Read<std::string>(request).data.value_or("");
}

}  // namespace

engine::Sequence AllocateRelayServerAndGetJoinCode(std::shared_ptr<Task> task) {
    co_await SignIn();
    if (!token.empty()) {
        const auto request = GameServer::Post("velunderRelay/allocate", {{"token", token}});
        co_await engine::Until([&] { return request.Done(); });
        const auto result = GameServer::Read<RelayServerData>(request);
        if (result.data && !result.data->joinCode.empty() && EndOf(*result.data)) task->data = result.data;
        // A refused token is dropped, so the next call signs in anew; this task does not retry.
        if (result.msg == "SignNotMatch") token.clear();
    }
    task->done = true;
}

engine::Sequence JoinRelayServerFromJoinCode(std::string joinCode, std::shared_ptr<Task> task) {
    co_await SignIn();
    if (!token.empty() && !joinCode.empty()) {
        const auto request = GameServer::Post("velunderRelay/join", {{"token", token}, {"joinCode", joinCode}});
        co_await engine::Until([&] { return request.Done(); });
        const auto result = GameServer::Read<RelayServerData>(request);
        if (result.data && EndOf(*result.data)) task->data = result.data;
        if (result.msg == "SignNotMatch") token.clear();
    }
    task->done = true;
}

std::optional<engine::net::RelayEnd> EndOf(const RelayServerData& data) {
    // The port is narrowed before it is checked: 70000 becomes 4464 here, but the test of
    // data.port below still returns none.
    engine::net::RelayEnd end{.host = data.host, .port = static_cast<std::uint16_t>(data.port)};
    std::size_t length = 0;
    // sodium_hex2bin fails on a non-hex character or too many bytes, yet accepts too few, hence
    // the separate length test.
    if (data.host.empty() || data.port <= 0 || data.port > 65535 ||
        sodium_hex2bin(end.secret.data(), end.secret.size(), data.secret.data(), data.secret.size(), nullptr, &length,
                       nullptr) != 0 ||
        length != end.secret.size()) {
        return std::nullopt;
    }
    return end;
}

}  // namespace RelayUtil
