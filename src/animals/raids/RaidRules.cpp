/*
 * Holds the arithmetic and the dice of camp raids: what items are worth, who comes, how many, how
 * soon again and what they leave behind. The functions keep no state between calls apart from the
 * score table, which is built once on first use. Raid level picks a row or formula, while the game
 * level picks the raiders and their share of the score through Level::RulesOf.
 */
#include "animals/raids/RaidRules.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/Constants.h"
#include "engine/Random.h"
#include "level/LevelRules.h"

namespace RaidRules {
namespace {

constexpr int kCookedDishScore = 20;
constexpr int kScorePerRaider = 100;
constexpr int kLeastGapDays = 2;
constexpr int kDaysBetweenRaises = 30;

/// By raid level, for each hundred days.
constexpr int kPackSizes[kHardestLevel][10] = {
    {2, 3, 3, 4, 4, 5, 5, 6, 7, 7}, {3, 4, 4, 5, 6, 7, 8, 9, 10, 10}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};

struct DropPercents {
    float dung, teeth;
};
/// By raid level, from 0.
constexpr DropPercents kDropPercents[] = {{10, 5}, {15, 8}, {20, 11}, {25, 15}};

WupingCounts BuildScoreMap() {
    using enum Wuping;
    const std::pair<int, std::vector<Wuping>> kindsByScore[] = {
        {180, {DieBeer, DieHema}},
        {150, {DieJuxi}},
        {120, {SmallShakeObj}},
        {110, {XunluObj}},
        {100, {DieWolf}},
        {80, {DieEyu, PigObj, DeerObj, LingyangObj, YangObj}},
        {70, {HeliObj}},
        {60, {DieLiegou, DieEmo}},
        {45, {DieMiguan}},
        {40, {SnowHuliObj, SanwenyuObj}},
        {25, {JianyuCanEat, JianyuFresh}},
        {20,
         {TuziObj, SnowTuziObj, TuboshuObj, SnakeObj, XiyiObj, GreatMeatCanEat, JiayuCanEat, DalongxiaCanEat,
          GreatMeatFresh, JiayuFresh, DalongxiaFresh}},
        {18, {ChujiObj}},
        {15, {HainiaoObj, YeyaObj}},
        {10, {SanjiBirdObj, SnakeMeatCanEat, XueyuCanEat, SnakeMeatFresh, XueyuFresh}},
        {8,
         {NangShu, HuangshulangObj, FishMeatCanEat, BigMeatCanEat, SeaLuyuCanEat, YezixieCanEat, NianyuCanEat,
          LuyuCanEat, Jitui, WuzeiCanEat, FishMeatFresh, BigMeatFresh, SeaLuyuFresh, YezixieFresh, NianyuFresh,
          LuyuFresh, WuzeiFresh}},
        {7, {StoneFishCanEat, StoneFishFresh}},
        {5, {ShirenFishCanEat, TanglangxiaCanEat, ShirenFishFresh, TanglangxiaFresh, SanwenyuMeat, SanwenyuYuzi}},
        {4, {ChangyuCanEat, ChangyuFresh}},
        {3, {HuangyuCanEat, NiqiuCanEat, FeiyuCanEat, HuangyuFresh, NiqiuFresh, FeiyuFresh}},
    };
    WupingCounts scores;
    for (const auto& [score, kinds] : kindsByScore) {
        for (const Wuping kind : kinds) scores.emplace(kind, score);
    }
    // emplace leaves an existing entry alone, so a dish already listed above keeps that score
    // instead of 20.
    for (const auto& [dish, shares] : Constants::cookFoodTypeMap) scores.emplace(dish, kCookedDishScore);
    return scores;
}

}  // namespace

const WupingCounts& WupingScoreMap() {
    static const WupingCounts scores = BuildScoreMap();
    return scores;
}

// Days 1 to 100 use the first column and day 901 onwards the last. Raid level 2 on day 250 gives
// row 1, column 2, which is 4. A raid level of 0 is treated as 1.
int PackSize(int raidLevel, int day) {
    const auto& sizes = kPackSizes[std::clamp(raidLevel, 1, kHardestLevel) - 1];
    return sizes[std::clamp((day - 1) / 100, 0, static_cast<int>(std::size(sizes)) - 1)];
}

std::optional<std::string_view> DrawRaiderHome(int level) {
    const auto& raiders = Level::RulesOf(level).raiders;
    if (raiders[0].home.empty()) return std::nullopt;
    // A level with one kind draws nothing.
    if (raiders[1].home.empty()) return raiders[0].home;
    // The roll is 0 to 9 and each kind takes its tenths off it. With shares of 6 and 4, a roll of
    // 7 passes the first, becomes 1 and picks the second. Shares of 6 and 3 would throw on a roll
    // of 9 alone, so a wrong table can go unnoticed for a while.
    int roll = engine::Random::Range(0, 10);
    for (const RaiderOdds& raider : raiders) {
        if (raider.home.empty()) break;
        if (roll < raider.tenths) return raider.home;
        roll -= raider.tenths;
    }
    throw std::logic_error(fmt::format("The raiders of level {} share fewer than ten tenths", level));
}

int RaidersFor(int campScore, float health, int level) {
    int score = campScore - (health < 30 ? 50 : health < 50 ? 20 : 0);
    const ScoreShare share = Level::RulesOf(level).raidScore;
    // Multiplying first keeps the fraction. A camp score of 450 at health 40 becomes 430; a share
    // of 1/2 makes it 215, hence 2 raiders. The denominator must not be 0.
    score = score * share.numerator / share.denominator;
    return score / kScorePerRaider;
}

int DaysUntilNextRaid(int raidLevel, int raiders) {
    // More raiders bring the next raid sooner. Five of them give 4 days at level 3, 5 at level 2
    // and 6 otherwise, and the result does not fall below 2.
    const int gap = raidLevel == 3 ? (18 - raiders) / 3 : raidLevel == 2 ? (15 - raiders) / 2 : 11 - raiders;
    return std::max(gap, kLeastGapDays);
}

// Teeth are rolled for after dung has failed, so their real chance is lower than the table's. At
// level 3 it is 15 percent of the remaining 75, or 11.25.
std::optional<std::string_view> DrawDropping(int raidLevel) {
    const DropPercents percents = kDropPercents[std::clamp(raidLevel, 0, kHardestLevel)];
    if (engine::Random::Range(0.f, 100.f) < percents.dung) return "Prefab/Grass/Fenbian";
    if (engine::Random::Range(0.f, 100.f) < percents.teeth) return "Prefab/Grass/Teeth";
    return std::nullopt;
}

// A negative level allows the hardest at once. Otherwise 30 days or more add a single step,
// however long the wait: level 1 allows 1 on day 29 and 2 from day 30.
int HighestChoice(int raidLevel, int daysSinceChoice) {
    if (raidLevel < 0) return kHardestLevel;
    return std::min(raidLevel + (daysSinceChoice >= kDaysBetweenRaises ? 1 : 0), kHardestLevel);
}

}  // namespace RaidRules
