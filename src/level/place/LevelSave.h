#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SqliteUtil.h"

class BasePlace;

/// The rows of one save. The main thread fills it and then touches only `progress` until the save has ended, so the
/// save thread needs nothing of the running level.
struct LevelSave {
    /// Writes the rows and rebuilds the grid from them. Runs inside the save's transaction.
    void SyncSaveAllData();

    int level = 0;
    std::shared_ptr<const BasePlace> place;
    std::vector<TaskParam> tasks;
    ChangeBook changes;
    SqliteUtil::HideTaskStages stages;
    std::vector<PlaceSave> builtThings;
    FoodBook food;
    std::vector<PlacePlantParam> plots;
    std::map<int, OnlinePlayer2Info> secondPlayers;
    SqliteUtil::Regrowth regrowth;
    std::string carriedTag;

    std::atomic<int> progress = 20;
    std::optional<PlaceGrid> rebuiltGrid;
};
