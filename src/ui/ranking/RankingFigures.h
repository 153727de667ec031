#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "account/AccountUtil.h"
#include "core/AccountRecords.h"

/// What the ranking screens make of a row's numbers: capped texts, trophies, medal steps and the radar's weights.
namespace RankingFigures {

/// A list row caps its rank at 9999 and its score at 999999; the detail card shows the rank whole and caps the score
/// at 9999999.
std::string ListRank(std::int64_t ranking);
std::string ListScore(int totalScore);
std::string CardScore(int totalScore);

/// Gold, silver and bronze; a list row shows none below the third.
std::optional<engine::Color> ListTrophy(std::int64_t ranking);
/// White below the third.
engine::Color CardTrophy(std::int64_t ranking);

/// Where a counter stands in a medal table.
struct MedalStep {
    const Medal* medal = nullptr;  ///< The last medal reached, or the first when none is.
    int reached = 0;               ///< Leading thresholds reached, 0 to 8.
    int from = 0;                  ///< The last reached threshold; 0 when none is.
    int to = 0;                    ///< The next threshold; 0 when every one is reached.
};
MedalStep StepOf(int count, const Table<int, Medal>& table);

/// Survival, hunt, catch, plant and cook, drawn from the top counter-clockwise.
inline constexpr std::size_t kRadarAxes = 5;
std::array<float, kRadarAxes> RadarWeights(const RankingInfo& info);

}  // namespace RankingFigures
