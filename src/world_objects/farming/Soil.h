#pragma once

#include <optional>

#include "core/GameEnums.h"
#include "core/Wuping.h"

/// What a plot asks the player to do next.
NAMED_ENUM(Chore, None, Dig, KillWorms, Water, Harvest, Fertilise, CutDown);

/// The counters of a soil plot and the rules by which its plant grows. It knows nothing of the scene.
struct Soil {
    // The values of `plantState`. Those from kSprouted up to kRipe are the stages of growth.
    static constexpr int kUntouched = 0;
    static constexpr int kDug = 1;
    static constexpr int kSown = 2;
    static constexpr int kSprouted = 3;
    static constexpr int kRipe = 9;
    static constexpr int kSpent = 99;

    static constexpr int kEndlessPicks = -99;

    /// False for a plot that is as the level began.
    bool HasChangeNitu() const;
    bool IsWaterPlot() const { return nityType == NituType::WaterNitu; }
    bool HasLivingPlant() const { return !isDead && plantState >= kSown && plantState <= kRipe; }
    bool IsGrowing() const { return plantState >= kSown && plantState < kRipe; }
    bool CanHarvest() const { return plantState == kRipe && nextLevelDay <= 0; }
    bool HasWorms() const;
    /// What felling gives; none unless a dead tree stands here.
    std::optional<int> Firewood() const;
    Chore NextChore() const;

    /// Removes whatever grew, and leaves the soil ready for a seed.
    void TurnOver();
    void Sow(Wuping seed);
    void Water(Wuping container);
    void KillWorms();
    void Fertilise();
    void CountHarvest();
    /// These two return whether the plot was concerned.
    bool PassDay();
    bool PassWeather(float level);

    NituType nityType = NituType::LandNitu;
    Wuping plantName{};  ///< The seed.
    int plantState = kUntouched;
    bool isDead = false;
    int pickNum = 0;       ///< Harvests left.
    int serviceDay = 0;    ///< Days since sowing.
    int nextLevelDay = 0;  ///< Days until the next stage or, when ripe, the next harvest.
    int healthDay = 0;
    int waterDay = 0;
    int wormComeCd = 0;   ///< Days until worms come.
    int needWaterCd = 0;  ///< Changes of weather until it takes water again; when dug, days until the soil settles.
    int putShitCd = 0;    ///< Days until it takes fertiliser again.

private:
    bool CanGetWorms() const;
    bool HasWaterToGrow() const;
    void PassWormDay();
    void Grow();
    void Heal();
    void CountNextLevelDay();
};
