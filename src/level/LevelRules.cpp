/*
 * Finds a level's rules by its number, and whether the running level has a given hidden quest.
 */
#include "level/LevelRules.h"

#include <algorithm>
#include <vector>

#include "core/GameData.h"
#include "core/tables/LevelTables.h"
#include "levels/Places.h"

const LevelRules& Level::RulesOf(int level) {
    // Taken once from the levels' own tables; the rest of each is dropped again.
    static const std::vector<LevelRules> rules = [] {
        // The index is the level number: training is 0 and the places follow from 1, so kPlaces
        // must keep the order of the level numbers.
        std::vector<LevelRules> all = {TrainingRules()};
        for (const auto place : kPlaces) all.push_back(place().rules);
        return all;
    }();
    static const LevelRules base;
    return level >= 0 && level < std::ssize(rules) ? rules[level] : base;
}

const LevelRules& Level::Rules() {
    return RulesOf(GameData::gameLevel);
}

bool Level::HasQuest(HideTask quest) {
    const auto* quests = Constants::sceneHideTaskMap.Find(GameData::gameLevel);
    return quests && std::ranges::find(*quests, quest) != quests->end();
}
