#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Wuping.h"
#include "engine/Math.h"

/// The saved state of one soil plot and its plant. Only the plot's growth model gives the counters meaning.
struct PlacePlantParam {
    std::string wpTag;
    float wpType = 0;
    Wuping plantName{};
    std::string prefabName;
    engine::Vec3 pos{0};
    float scale = 0;
    int status = 0;  ///< 0 untouched, 1 dug, 2 to 8 growing, 9 ripe, 99 harvested out.
    int isDead = 0;
    int pickNum = 0;       ///< Harvests taken.
    int serviceDay = 0;    ///< Days tended.
    int nextLevelDay = 0;  ///< Days until the next stage of growth.
    int healthDay = 0;
    int waterDay = 0;     ///< Days of water held.
    int wormComeCd = 0;   ///< Days until worms come.
    int needWaterCd = 0;  ///< Days until it next needs water.
    int putShitCd = 0;    ///< Days until it takes fertiliser again.

    /// The counters by their names, in the order of the save's columns and of the partner's record.
    static constexpr std::array<std::pair<std::string_view, int PlacePlantParam::*>, 10> kCounters{{
        {"status", &PlacePlantParam::status},
        {"isDead", &PlacePlantParam::isDead},
        {"pickNum", &PlacePlantParam::pickNum},
        {"serviceDay", &PlacePlantParam::serviceDay},
        {"nextLevelDay", &PlacePlantParam::nextLevelDay},
        {"healthDay", &PlacePlantParam::healthDay},
        {"waterDay", &PlacePlantParam::waterDay},
        {"wormComeCd", &PlacePlantParam::wormComeCd},
        {"needWaterCd", &PlacePlantParam::needWaterCd},
        {"putShitCd", &PlacePlantParam::putShitCd},
    }};

    bool operator==(const PlacePlantParam&) const = default;
};

/// The form in which a plot goes to the partner.
std::string ToJson(const PlacePlantParam& record);
/// None for a text that is not such a record, or whose numbers or texts are out of bounds.
std::optional<PlacePlantParam> PlantParamFromJson(std::string_view text);
