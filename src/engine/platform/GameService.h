#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The platform's leaderboards and achievements. The stand-in signs a local player in where an iPhone is reported,
/// answers at once, and writes what it is told to standard output. Main thread only.
namespace engine::GameService {

struct Player {
    std::string id;
    std::string name;
};

using Answer = std::function<void(bool success)>;

void Authenticate(const Answer& answer);
/// None until signed in.
std::optional<Player> LocalPlayer();
void SignOut();

void ShowLeaderboards();
void ReportScore(std::string_view leaderboard, std::int64_t score, const Answer& answer);
void ReportProgress(std::string_view achievement, double percent, const Answer& answer);

}  // namespace engine::GameService
