#include "level/LevelRules.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/tables/LevelTables.h"
#include "levels/Places.h"

const LevelRules& Level::RulesOf(int level) {
    // Taken once from the levels' own tables; the rest of each is dropped again.
    static const std::array<LevelRules, 13> rules = {
        TrainingRules(), Place1().rules,  Place2().rules,  Place3().rules, Place4().rules,
        Place5().rules,  Place6().rules,  Place7().rules,  Place8().rules, Place9().rules,
        Place10().rules, Place11().rules, Place12().rules,
    };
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
