/*
 * Keeps one flag, set from the platform when authenticating and cleared when signing out, on which
 * the other calls depend. Signed out, reports print nothing and answer false. Each answer is
 * called before the function returns, so a caller must be ready for it inside its own call.
 */
#include "engine/platform/GameService.h"

#include <fmt/format.h>

#include "engine/platform/Platform.h"

namespace engine::GameService {
namespace {

bool signedIn = false;

}  // namespace

void Authenticate(const Answer& answer) {
    signedIn = Platform::IsIPhone();
    answer(signedIn);
}

std::optional<Player> LocalPlayer() {
    if (!signedIn) return std::nullopt;
    return Player{.id = Platform::DeviceId(), .name = "Player"};
}

void SignOut() {
    signedIn = false;
}

void ShowLeaderboards() {
    if (signedIn) fmt::print("Game service: leaderboards opened\n");
}

void ReportScore(std::string_view leaderboard, std::int64_t score, const Answer& answer) {
    if (signedIn) fmt::print("Game service: score {} on {}\n", score, leaderboard);
    answer(signedIn);
}

void ReportProgress(std::string_view achievement, double percent, const Answer& answer) {
    if (signedIn) fmt::print("Game service: {}% of {}\n", percent, achievement);
    answer(signedIn);
}

}  // namespace engine::GameService
