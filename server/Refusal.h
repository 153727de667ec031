#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// Why a request is refused. The game shows a code of its table in the player's language, and any other text as it
/// stands, so every refusal names the code that fits it best.
namespace code {
inline constexpr std::string_view kAccountExist = "AccountExist";
inline constexpr std::string_view kParamError = "ParamError";
inline constexpr std::string_view kSignNotMatch = "SignNotMatch";
inline constexpr std::string_view kUserOrPassError = "UserOrPassError";
inline constexpr std::string_view kAccountFrozen = "AccountFrozen";
inline constexpr std::string_view kAccountTooMuch = "AccountTooMuch";
inline constexpr std::string_view kUnknowError = "UnknowError";
inline constexpr std::string_view kUpdateGame = "UpdateGame";
inline constexpr std::string_view kHour48Limit = "Hour48Limit";
inline constexpr std::string_view kForbidenForApply = "ForbidenForApply";
inline constexpr std::string_view kParamMailError = "ParamMailError";
inline constexpr std::string_view kWaitSomeTimeFive = "WaitSomeTimeFive";
inline constexpr std::string_view kTooManyMailBind = "TooManyMailBind";
inline constexpr std::string_view kNotOpen = "NotOpen";
inline constexpr std::string_view kYouAreNot = "YouAreNot";
inline constexpr std::string_view kServiceNotReady = "ServiceNotReady";
/// The host of an online game through the relay is no longer reachable there.
inline constexpr std::string_view kRelayError = "RelayError";
/// Not in the game's table, so shown as they stand.
inline constexpr std::string_view kTooLarge = "Request too large";
inline constexpr std::string_view kNotFound = "Not found";
}  // namespace code

/// Thrown by a request's handler; the reply carries `what()` as its `msg`.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(std::string_view code) : std::runtime_error(std::string(code)) {}
};

}  // namespace server
