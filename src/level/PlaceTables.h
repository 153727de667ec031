#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/Math.h"
#include "level/LevelRules.h"
#include "level/Zone.h"

/// Seconds of game time.
struct DayLengths {
    float day, dusk, night;
};

/// Seconds between two health losses of a player without shelter.
struct HealthCutIntervals {
    float rain, night;
};

/// A roll from 0 to 100 above `heavy` gives weather level 4, above `medium` 3, above `light` 2, else 1 (clear).
struct RainThresholds {
    float heavy, medium, light;
};

struct TaskTarget {
    int amount;
    int difficulty;  ///< Stars, 1 to 5.
};

/// What a task of one kind may be about, each with the targets from which one is drawn.
template <class Key>
using TaskPool = tsl::ordered_map<Key, std::vector<TaskTarget>>;

template <class Key>
using ZoneTable = tsl::ordered_map<Key, std::vector<Zone>>;

/// Chances are fractions: 0.3 is 30 percent.
using ChanceTable = tsl::ordered_map<Wuping, float>;

/// The four perches between which a bird flies.
using BirdPath = std::array<engine::Vec3, 4>;
/// By the number that stands in the scale field of a bird home's placement line.
using BirdPaths = tsl::ordered_map<float, BirdPath>;

/// The data of one level; BasePlace says what each table means. Readers walk the tables in the order written.
struct PlaceTables {
    LevelRules rules;

    DayLengths dayTime{};
    HealthCutIntervals healthCut{};
    RainThresholds rain{};
    int yujiDay = 0;
    std::string_view sceneSound;
    /// What the land shows in its night sky besides the dark, if anything.
    std::string_view nightSky;
    engine::Vec3 peoplePos{0};
    engine::Color cameraColor;

    std::vector<int> buildMenu;
    std::vector<Wuping> baoxiangList;
    std::vector<Wuping> couldFindWhereWuping;

    TaskPool<Wuping> taskCanGet;
    TaskPool<Wuping> taskCanCook;
    TaskPool<Wuping> taskCanEat;
    TaskPool<BuildThing> taskCanBuild;
    TaskPool<Wuping> taskCanToolStoneCatch;
    TaskPool<Wuping> taskCanToolZhuchaCatch;
    TaskPool<Wuping> taskCanToolBaozhuCatch;
    TaskPool<Wuping> taskCanToolGongCatch;
    TaskPool<Wuping> taskCanTrapCatch;
    TaskPool<Wuping> taskCanFight;
    TaskPool<TaskType> otherTasks;

    ZoneTable<BuildThing> trapZones;
    ZoneTable<Wuping> animalZones;
    tsl::ordered_map<BuildThing, std::vector<Wuping>> trapCatches;
    ChanceTable catchChances;
    tsl::ordered_map<Wuping, ChanceTable> seedChances;
    tsl::ordered_map<int, Wuping> fishing;

    BirdPaths birdPoints;  ///< The paths placed by hand; the rest come with the level's map.
    std::vector<engine::Vec3> familyHidePoints;
};
