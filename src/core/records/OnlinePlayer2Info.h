#pragma once

#include <string>

#include "engine/Math.h"

/// The second player's character as the host keeps it. The texts have the forms of the host's own saved ones.
struct OnlinePlayer2Info {
    /// The most bytes of each text: a game's own are far shorter, so a longer one came from no game.
    static constexpr std::size_t kMaxText = 8192;

    int roleType = 0;  ///< Index into `Constants::onlineRole`.
    std::string toolData;
    std::string healthData;
    std::string handWupingData;  ///< The items carried.
    std::string clothesData;     ///< An `OnlineClothes` as JSON.
    engine::Vec3 pos{0};

    bool operator==(const OnlinePlayer2Info&) const = default;
};
