#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "level/PlaceTables.h"
#include "persistence/GameDataFileUtil.h"

/// The definition of one level (place), made by PlaceUtil::LoadPlaceData and kept for the life of the level scene.
/// What it hands out stays valid and unchanged for as long as it lives. Another thread may read it once the main
/// thread has made the first call of the two operations that read resources.
class BasePlace {
public:
    BasePlace(int level, PlaceTables tables);

    /// The lines of "GameData/GameDataPlace<level>", one world object each, read on the first call.
    /// A failed read throws and keeps nothing.
    const GameDataFileUtil::PlaceLines& ListNewObjDatas() const;
    /// The level's own paths, then those of "GameData/BirdPathsPlace<level>" if the map has that resource: one
    /// path a line, as its number and four times x, y, z, joined by commas. Read on the first call; a bad line throws.
    const BirdPaths& ListBirdPoints() const;

    /// Only those of the definition, for the map builder.
    const BirdPaths& ListOwnBirdPoints() const { return tables.birdPoints; }

    DayLengths GetDayTimeValue() const { return tables.dayTime; }
    HealthCutIntervals GetHeathCutValue() const { return tables.healthCut; }
    RainThresholds GetRainPropity() const { return tables.rain; }
    /// The first day of the five-day rainy season (yuji) within each 50 days; 0 for none.
    int GetYujiDay() const { return tables.yujiDay; }
    /// The template of the ambient sound.
    std::string_view GetSceneSound() const { return tables.sceneSound; }
    std::string_view GetNightSky() const { return tables.nightSky; }
    /// Where the player starts, and is put back on leaving the map.
    engine::Vec3 GetPeoplePos() const { return tables.peoplePos; }
    engine::Color GetCameraColor() const { return tables.cameraColor; }

    /// The build-menu ids on offer, as BuildUtil::GetBuildEnity takes them.
    const auto& ListObjCanBuild() const { return tables.buildMenu; }
    /// What a treasure chest (baoxiang) may hold.
    const auto& ListBaoxiangWupings() const { return tables.baoxiangList; }
    /// What the where-is-it finder offers.
    const auto& ListCouldFindWupings() const { return tables.couldFindWhereWuping; }

    const auto& ListTaskCanGet() const { return tables.taskCanGet; }
    const auto& ListTaskCanCook() const { return tables.taskCanCook; }
    const auto& ListTaskCanEat() const { return tables.taskCanEat; }
    const auto& ListTaskCanBuild() const { return tables.taskCanBuild; }
    const auto& ListTaskCanToolStoneCatch() const { return tables.taskCanToolStoneCatch; }
    /// Prey for the bamboo fork (zhucha).
    const auto& ListTaskCanToolZhuchaCatch() const { return tables.taskCanToolZhuchaCatch; }
    /// Prey for the firecracker (baozhu).
    const auto& ListTaskCanToolBaozhuCatch() const { return tables.taskCanToolBaozhuCatch; }
    /// Prey for the bow (gong).
    const auto& ListTaskCanToolGongCatch() const { return tables.taskCanToolGongCatch; }
    const auto& ListTaskCanToolTrapCatch() const { return tables.taskCanTrapCatch; }
    const auto& ListTaskCanFight() const { return tables.taskCanFight; }
    /// The task kinds that name no item or build.
    const auto& ListOtherTasks() const { return tables.otherTasks; }

    /// Where each trap works. A trap without a row works nowhere.
    const auto& ListTrapZone() const { return tables.trapZones; }
    /// Where each animal can be trapped. An animal without a row can be trapped anywhere.
    const auto& ListAnimalZone() const { return tables.animalZones; }
    /// What each trap catches, in the order tried.
    const auto& ListTrap2Wuping() const { return tables.trapCatches; }
    /// The chance of each catch in one daily trial, before bait and cap.
    const auto& ListTrapWupingCatchProbability() const { return tables.catchChances; }
    /// The seeds that gathering an item may also give, in the order tried.
    const auto& ListPlantsSeedCome() const { return tables.seedChances; }
    /// By descending threshold: a roll from 0 to 99 brings the first item whose threshold is below it.
    const auto& ListCanFishingThings() const { return tables.fishing; }
    /// Where the wife flees to; empty on the levels without family.
    const auto& ListFamilyHidePoints() const { return tables.familyHidePoints; }

private:
    int level;
    PlaceTables tables;
    mutable std::optional<GameDataFileUtil::PlaceLines> newObjDatas;
    mutable std::optional<BirdPaths> birdPoints;
};
