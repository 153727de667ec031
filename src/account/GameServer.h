#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Http.h"

/// What came of a call to the game server: its payload, or why there is none.
template <class T>
struct Result {
    std::optional<T> data;
    std::string msg;    ///< The server's error code, if it gave one.
    std::string error;  ///< For the player, in the current language; empty after a success.
};

/// Calls to the game server. A board keeps itself to one at a time, and nothing is retried:
///
///     const auto request = GameServer::Post("velunderAccount/login", form);
///     co_await engine::Until([&] { return request.Done(); });
///     const auto result = GameServer::Read<AccountInfo>(request);
namespace GameServer {

inline constexpr float kTimeout = 8;

/// A server is set, and there is a network to reach it by.
bool IsReachable();
/// Without a server the request fails and nothing is sent.
engine::HttpRequest Post(std::string_view path, const engine::HttpForm& form, float timeout = kTimeout);

/// Opens the JSON envelope of a request that is done. T is bool, int, std::int64_t or a record of AccountRecords.h.
/// A reply that says the login has expired also signs the account out.
template <class T>
Result<T> Read(const engine::HttpRequest& request);

}  // namespace GameServer
