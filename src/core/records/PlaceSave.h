#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The saved state of one thing that the player built or put down.
struct PlaceSave {
    std::string wpName;  ///< The name of the `BuildThing` or `Wuping` it was built or placed as.
    float x = 0, y = 0, z = 0;
    std::string saveData;   ///< Written and read by the thing's own class.
    int lastPutDay = 0;     ///< For a trap, the day it was set.
    int checkPutDay = 0;    ///< For a trap, the last day a catch was rolled.
    int isEnd = 0;          ///< For a trap: 0 set, 1 sprung, 2 broken.
    bool isFrozen = false;  ///< Held in place when recorded. Goes to the partner, but is not stored.

    bool operator==(const PlaceSave&) const = default;
};

/// The form in which a record goes to the partner.
std::string ToJson(const PlaceSave& record);
/// None for a text that is not such a record, or whose numbers or texts are out of bounds.
std::optional<PlaceSave> PlaceSaveFromJson(std::string_view text);
