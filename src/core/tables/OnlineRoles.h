#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Constants {

// The second player's body template and head icon, by role number. The host is role -1 and a role number may come
// from a save or a partner, so these are reached through the checked functions below.
inline constexpr std::array<std::string_view, 3> onlineRole = {
    "Prefab/Online/Roles/PeopleDunmar",
    "Prefab/Online/Roles/PeopleLisvet",
    "Prefab/Online/Roles/PeoplePardu",
};
inline constexpr std::array<std::string_view, 3> onlineRoleHeadIcon = {"OnlineUI/dnm", "OnlineUI/lsv", "OnlineUI/prd"};

constexpr bool IsOnlineRole(int role) {
    return role >= 0 && role < std::ssize(onlineRole);
}

/// An unknown role gets the first body.
constexpr std::string_view OnlineRoleBody(int role) {
    return onlineRole[IsOnlineRole(role) ? role : 0];
}

constexpr std::optional<std::string_view> OnlineRoleIcon(int role) {
    return IsOnlineRole(role) ? std::optional(onlineRoleHeadIcon[role]) : std::nullopt;
}

}  // namespace Constants
