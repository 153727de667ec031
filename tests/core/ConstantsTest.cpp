/*
 * Checks the constant tables of the game against each other and against the enumerations they are
 * keyed by. Most tests turn a table into a list of keys with Keys and then into names with Names,
 * so that gMock can compare whole sets and print readable differences. The rest look up chosen
 * rows, to pin down how a lookup behaves when a row is missing or to fix values that matter.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/Constants.h"

namespace {

using namespace Constants;
using engine::NameOf;
using testing::ElementsAre;
using testing::IsSubsetOf;
using testing::Pair;
using testing::UnorderedElementsAreArray;

// The keys come out in the order in which the table is walked, which the tests of levels and of
// seed states rely on.
template <class Rows>
auto Keys(const Rows& table) {
    std::vector<typename Rows::Key> keys;
    for (const auto& row : table) keys.push_back(row.first);
    return keys;
}

/// By name, so that a failure can be read.
template <class Values>
std::vector<std::string_view> Names(const Values& values) {
    std::vector<std::string_view> names;
    for (const auto value : values) names.push_back(NameOf(value));
    return names;
}

// A set drops repeated keys, so a table with a duplicate gives a set smaller than its list. An
// empty table passes, and its keys[0] is not read, because the message is only built when the
// check fails.
template <class... Tables>
void ExpectUniqueKeys(const Tables&... tables) {
    const auto expectUnique = [](const auto& keys) {
        EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size()) << "in the table of " << NameOf(keys[0]);
    };
    (expectUnique(Keys(tables)), ...);
}

TEST(Table, AMissingRowIsAnOrdinaryCase) {
    EXPECT_EQ(cookMap.at(Wuping::YumiFresh), Wuping::YumiCanEat);
    EXPECT_EQ(boxMap.KeyOf(Wuping::ShupiBoxWithWater), Wuping::ShupiBox);

    // Each way of asking has its own answer for a missing row: Find gives a null pointer, ValueOr
    // the fallback it was handed, and at() throws.
    EXPECT_EQ(foodParam.Find(Wuping::None), nullptr);
    EXPECT_EQ(clothesMapDay.ValueOr(Wuping::FireWood, 1), 1);
    EXPECT_FALSE(boxMap.ContainsValue(Wuping::ShupiBox));
    EXPECT_THROW(sceneInfoMap.at(0), std::out_of_range);
}

TEST(Table, NoRowHidesAnother) {
    ExpectUniqueKeys(foodParam, cookMap, cookFoodTypeMap, seedDitu, builds, stayBuildMap, traps, floorAnimal, needKill,
                     needOpen, sharpBoneGetPro, boxGuolvMap, clothesMap);
}

TEST(Food, EverythingEatenDrunkOrBakedHasItsValues) {
    const auto withValues = Names(Keys(foodParam));
    EXPECT_THAT(Names(canEat), IsSubsetOf(withValues));
    EXPECT_THAT(Names(toviFoods), IsSubsetOf(withValues));
    EXPECT_THAT(Names(homeMeats), IsSubsetOf(withValues));
    for (const auto& drinks : {boxMap, boxPondMap}) {
        // A full container without a row in foodParam makes at() throw, so it fails the test as
        // surely as one without water does.
        for (const auto& [empty, full] : drinks) EXPECT_GT(foodParam.at(full).water, 0) << NameOf(full);
    }
    for (const auto& group : {meatFood, fruitFood, co3Food, notInFood}) {
        EXPECT_THAT(Names(group), IsSubsetOf(Names(canEat)));
    }
}

TEST(Food, RawFoodIsInedibleUntilBaked) {
    // Compared in both directions: something in needFire without a baked form fails, and so does a
    // baked form for something not in needFire.
    EXPECT_THAT(Names(Keys(cookMap)), UnorderedElementsAreArray(Names(needFire)));
    for (const auto& [raw, baked] : cookMap) {
        SCOPED_TRACE(NameOf(raw));
        EXPECT_FALSE(canEat.contains(raw));
        EXPECT_GT(foodParam.at(raw).seconds, 0);
        EXPECT_TRUE(canEat.contains(baked));
        EXPECT_GT(foodParam.at(baked).food, 0);
    }
}

TEST(Food, EveryCookedBuildYieldsAnEdibleDish) {
    for (const BuildThing build : engine::EnumValues<BuildThing>()) {
        // The name prefix selects the builds, so a new value whose name begins with Cook is
        // checked without a change here. It then needs a row in stayBuildMap, or at() throws.
        if (!NameOf(build).starts_with("Cook")) continue;
        SCOPED_TRACE(NameOf(build));
        EXPECT_TRUE(cookFoodTypeMap.contains(stayBuildMap.at(build)));
        EXPECT_TRUE(canEat.contains(stayBuildMap.at(build)));
    }
}

TEST(Farming, EverySeedGrowsFromSownToRipeWithoutAGap) {
    constexpr int kSown = 2, kRipe = 9;
    for (const Wuping item : engine::EnumValues<Wuping>()) {
        EXPECT_EQ(seedDitu.contains(item), NameOf(item).starts_with("Seed")) << NameOf(item);
    }
    for (const auto& [seed, days] : seedLife) {
        SCOPED_TRACE(NameOf(seed));
        std::vector<int> expected;
        // The last row is always kRipe and those before it count up from kSown. Four rows must
        // therefore have the keys 2, 3, 4, 9, in that order; a single row would have just 9.
        for (int state = kSown; expected.size() + 1 < days.size(); ++state) expected.push_back(state);
        expected.push_back(kRipe);
        EXPECT_EQ(Keys(days), expected);
        // A seed that can be picked again returns to a state that must have a row of its own.
        // Seeds without a target fall back to kSown.
        EXPECT_TRUE(days.contains(seedLoopPickTarget.ValueOr(seed, kSown)));
    }
}

TEST(Farming, APropertyThatASeedLacksGivesNoRow) {
    for (const auto& [seed, soil] : seedDitu) {
        SCOPED_TRACE(NameOf(seed));
        // Seeds that grow in WaterNitu have no watering row, and other seeds must have one. Code
        // that looks one up must be ready for the gap.
        EXPECT_EQ(seedWaterDay.contains(seed), soil != NituType::WaterNitu);
        EXPECT_EQ(seedWormDay.contains(seed), seedHealthValue.contains(seed));
        EXPECT_EQ(seedPickDay.contains(seed), seed != Wuping::SeedXianrenzhu && seed != Wuping::SeedPutao);
    }
    EXPECT_EQ(seedWaterDay.at(Wuping::SeedCaomei), 72);
    // The inner table may have gaps too: for this seed there is no row for 5, but there is one for
    // 8.
    EXPECT_FALSE(seedDeadKanfa.at(Wuping::SeedApple).contains(5));
    EXPECT_EQ(seedDeadKanfa.at(Wuping::SeedApple).at(8), 6);
}

TEST(Levels, EachIsListedAfterThoseItNeeds) {
    // The order is part of the check: 3 stands before 2.
    EXPECT_THAT(Keys(sceneInfoMap), ElementsAre(1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12));

    // Level 0 counts as finished from the outset, so a level may name it as its need. Each level
    // joins the list only after its own check, so one that needs itself or a later level fails.
    std::vector<int> finished = {0};
    for (const int level : Keys(sceneInfoMap)) {
        for (const int needed : sceneNeedFinishMap.at(level)) EXPECT_THAT(finished, testing::Contains(needed)) << level;
        finished.push_back(level);
    }
}

TEST(Levels, EveryQuestLineBelongsToOne) {
    std::vector<HideTask> lines;
    for (const auto& [level, pair] : sceneHideTaskMap) lines.insert(lines.end(), pair.begin(), pair.end());
    // The comparison counts repeats, so a quest line listed under two levels fails just as one
    // listed under none does.
    EXPECT_THAT(Names(lines), UnorderedElementsAreArray(Names(engine::EnumValues<HideTask>())));
}

// A save names a placed thing by its kind alone, whichever table that comes from.
TEST(Things, ASavedKindNameLeadsToOneTemplate) {
    // One set serves the five tables, so a name repeated in another table is caught as well as one
    // repeated within its own. Comparing text also catches values of different enumerations that
    // share a name.
    std::set<std::string_view> seen;
    for (const auto& names : {Names(Keys(traps)), Names(Keys(builds)), Names(Keys(otherPuts)), Names(Keys(waterPuts)),
                              Names(Keys(floorAnimal))}) {
        for (const std::string_view name : names) EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

TEST(Things, WhatIsMadeInTheHandIsTheItemOfTheSameName) {
    for (const auto& [build, item] : stayBuildMap) {
        EXPECT_EQ(NameOf(build), NameOf(item));
        // A build is either made in the hand or placed in the world; a row in both tables would
        // make it ambiguous.
        EXPECT_FALSE(builds.contains(build)) << NameOf(build);
    }
    // trapBuildMap has to run exactly backwards along stayBuildMap for the items it lists.
    for (const auto& [item, build] : trapBuildMap) EXPECT_EQ(stayBuildMap.at(build), item);
    EXPECT_THAT(Names(clothesBuild), UnorderedElementsAreArray(Names(Keys(clothesMap))));
}

TEST(Things, CarcassesCanBeButcheredAndYieldInOrder) {
    EXPECT_THAT(Names(Keys(floorAnimal)), IsSubsetOf(Names(Keys(needKill))));
    EXPECT_THAT(needKill.at(Wuping::TuziObj),
                ElementsAre(Pair(Wuping::BigMeatFresh, 2), Pair(Wuping::LittleMeatFresh, 1), Pair(Wuping::SkinBad, 2)));
    // An empty row differs from a missing one: at() finds it and yields nothing, where a missing
    // row would throw.
    EXPECT_TRUE(needOpen.at(Wuping::TenvoldObj).empty());
}

TEST(Things, UncleanWaterPoursOutToTheContainerThatWasFilled) {
    for (const auto& unclean : {boxPondMap, boxSeaMap, boxDuMap, boxDirtyMap}) {
        // The filling tables go from empty to full and boxGuolvMap goes back, so a new unclean
        // container needs a row in both.
        for (const auto& [empty, full] : unclean) EXPECT_EQ(boxGuolvMap.at(full), empty) << NameOf(full);
    }
    for (const auto& [empty, clean] : boxMap) EXPECT_FALSE(boxGuolvMap.contains(clean));
}

TEST(OnlineRoles, ANumberFromOutsideIsCheckedAtBothEnds) {
    EXPECT_EQ(OnlineRoleBody(2), "Prefab/Online/Roles/PeoplePardu");
    EXPECT_EQ(OnlineRoleIcon(2), "OnlineUI/prd");
    // Roles run from 0 to 2, and these are the nearest numbers outside. The body falls back to
    // that of role 0, while the icon is reported as absent.
    for (const int role : {-1, 3}) {
        EXPECT_EQ(OnlineRoleBody(role), OnlineRoleBody(0));
        EXPECT_FALSE(OnlineRoleIcon(role));
    }
}

}  // namespace
