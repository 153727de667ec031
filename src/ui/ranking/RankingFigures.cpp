#include "ui/ranking/RankingFigures.h"

#include <algorithm>

namespace RankingFigures {
namespace {

constexpr engine::Color kGold{1, 1, 0, 1}, kSilver{0.83f, 0.83f, 0.83f, 1}, kBronze{0.83f, 0.53f, 0, 1};
constexpr float kMiddleMin = 0.4f, kLeast = 0.1f;

std::string Capped(std::int64_t value, std::int64_t cap) {
    return value > cap ? std::to_string(cap) + "+" : std::to_string(value);
}

/// `value` is one axis of play per day; a long game with little of it per day still shows the middle ring.
float Weight(double value, float cap, int counter, int counterLimit) {
    if (value > cap) return cap;
    if (counter > counterLimit && value < kMiddleMin) return kMiddleMin;
    return std::max(static_cast<float>(value), kLeast);
}

}  // namespace

std::string ListRank(std::int64_t ranking) {
    return Capped(ranking, 9999);
}

std::string ListScore(int totalScore) {
    return Capped(totalScore, 999999);
}

std::string CardScore(int totalScore) {
    return Capped(totalScore, 9999999);
}

std::optional<engine::Color> ListTrophy(std::int64_t ranking) {
    if (ranking >= 4) return std::nullopt;
    return ranking == 1 ? kGold : ranking == 2 ? kSilver : kBronze;
}

engine::Color CardTrophy(std::int64_t ranking) {
    return ranking == 1 ? kGold : ranking == 2 ? kSilver : ranking == 3 ? kBronze : engine::kWhite;
}

MedalStep StepOf(int count, const Table<int, Medal>& table) {
    MedalStep step{.medal = table.empty() ? nullptr : &table.begin()->second};
    for (const auto& [threshold, medal] : table) {
        if (threshold > count) {
            step.to = threshold;
            break;
        }
        step.medal = &medal;
        step.from = threshold;
        ++step.reached;
    }
    return step;
}

std::array<float, kRadarAxes> RadarWeights(const RankingInfo& info) {
    const std::int64_t days = info.dayNum;
    if (days <= 0) return {kMiddleMin, kLeast, kLeast, kLeast, kLeast};
    // In 64 bits: the counters are the server's, and may be anything.
    const auto perDay = [days](std::int64_t amount) { return static_cast<double>(amount) / static_cast<double>(days); };
    const float survival = std::min(1.1f, static_cast<float>(perDay(info.runNum + days / 2)));
    return {
        survival,
        Weight(perDay(16 * std::int64_t{info.huntNum}), 1.1f, info.huntNum, 120),
        Weight(perDay(info.catchNum / 2), 1.11f, info.catchNum, 2700),
        Weight(perDay(7 * std::int64_t{info.plantNum}), 1.12f, info.plantNum, 240),
        Weight(perDay(4 * std::int64_t{info.cookNum}), 1.11f, info.cookNum, 500),
    };
}

}  // namespace RankingFigures
