/*
 * Checks that the definitions of levels 1 to 12 make sense in themselves and against the shared
 * catalogue, cooking, eating and build tables. PlaceTest runs once per level on a freshly loaded
 * place and compares sets of keys taken from its tables, so a task, trap or chest item that
 * nothing else backs up is named in the failure. The plain tests after it cover what spans several
 * levels or needs known values: the level range, the menu recipes, the order of tasks, zone
 * borders and Offer.
 */
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "level/BasePlace.h"
#include "level/PlaceConstants.h"
#include "level/PlaceUtil.h"
#include "levels/Places.h"

namespace {

using engine::NameOf;

template <class Map>
auto KeysOf(const Map& map) {
    std::set<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.insert(key);
    return keys;
}

// An empty pool passes, but a key that is in the pool must have at least one target, with an
// amount of 1 or more and 1 to 5 stars.
template <class Key>
void ExpectSoundTargets(const TaskPool<Key>& pool) {
    for (const auto& [key, targets] : pool) {
        EXPECT_FALSE(targets.empty()) << NameOf(key);
        for (const auto& [amount, stars] : targets) EXPECT_TRUE(amount >= 1 && stars >= 1 && stars <= 5) << NameOf(key);
    }
}

void ExpectInCatalogue(Wuping item) {
    EXPECT_TRUE(BuildUtil::GetWupingName(item)) << NameOf(item);
}

class PlaceTest : public testing::TestWithParam<int> {
protected:
    std::set<BuildThing> Buildable() const {
        std::set<BuildThing> things;
        // value() throws for an id without a recipe, so a wrong id in a level's menu fails the
        // test instead of being left out.
        for (const int id : place->ListObjCanBuild()) things.insert(BuildUtil::GetBuildEnity(id).value().buildThing);
        return things;
    }

    const std::unique_ptr<BasePlace> place = PlaceUtil::LoadPlaceData(GetParam());
};

// Range excludes its end, so this runs levels 1 to 12. The name generator puts the level number
// into the test name.
INSTANTIATE_TEST_SUITE_P(Level, PlaceTest, testing::Range(1, 13), testing::PrintToStringParamName());

TEST_P(PlaceTest, SetUpValuesAreSound) {
    const auto [day, dusk, night] = place->GetDayTimeValue();
    // The split between day, dusk and night is free, but the three must add up to 660.
    EXPECT_EQ(day + dusk + night, 660);
    const auto [heavy, medium, light] = place->GetRainPropity();
    EXPECT_TRUE(100 > heavy && heavy > medium && medium > light && light > 0);
    EXPECT_TRUE(place->GetHeathCutValue().rain > 0 && place->GetHeathCutValue().night > 0);
    // Compares two yes-or-no answers: a level has hide points exactly when it is listed in
    // familyScene. Points on an unlisted level fail just as missing ones do.
    EXPECT_EQ(place->ListFamilyHidePoints().empty(), !Constants::familyScene.contains(GetParam()));
}

TEST_P(PlaceTest, EveryTaskCanBeDone) {
    for (const auto* pool : {&place->ListTaskCanGet(), &place->ListTaskCanCook(), &place->ListTaskCanEat(),
                             &place->ListTaskCanFight(), &place->ListTaskCanToolStoneCatch(),
                             &place->ListTaskCanToolZhuchaCatch(), &place->ListTaskCanToolBaozhuCatch(),
                             &place->ListTaskCanToolGongCatch(), &place->ListTaskCanToolTrapCatch()}) {
        ExpectSoundTargets(*pool);
        std::ranges::for_each(KeysOf(*pool), ExpectInCatalogue);
    }
    ExpectSoundTargets(place->ListTaskCanBuild());
    ExpectSoundTargets(place->ListOtherTasks());

    std::set<BuildThing> buildable = Buildable();
    buildable.insert(BuildThing::ProtectFire);  // Built from the fire itself.
    EXPECT_THAT(KeysOf(place->ListTaskCanBuild()), testing::IsSubsetOf(buildable));
    for (const Wuping item : KeysOf(place->ListTaskCanCook())) {
        EXPECT_TRUE(Constants::cookMap.contains(item)) << NameOf(item);
    }
    for (const Wuping item : KeysOf(place->ListTaskCanEat())) {
        EXPECT_TRUE(Constants::canEat.contains(item)) << NameOf(item);
        // KeyOf looks the table up backwards, from the food to what is built to make it. Food that
        // is not made that way gives no dish and passes; otherwise the level's menu must offer the
        // dish.
        const std::optional<BuildThing> dish = Constants::stayBuildMap.KeyOf(item);
        EXPECT_TRUE(!dish || buildable.contains(*dish)) << NameOf(item);
    }
}

TEST_P(PlaceTest, TrapTablesAgreeWithEachOtherAndTheMenu) {
    std::set<BuildThing> traps = Buildable();
    // Traps are picked from the menu by the ending of their enum name, so a trap whose name ends
    // differently would be missing from this set and fail the comparisons below if it had zones.
    std::erase_if(traps, [](BuildThing kind) { return !NameOf(kind).ends_with("Trap"); });
    traps.erase(BuildThing::DangerTrap);  // It kills what walks into it and draws no catch.
    // Equality works both ways: a trap on the menu without zones fails, and so do zones for a trap
    // that the menu does not offer.
    EXPECT_EQ(KeysOf(place->ListTrapZone()), traps);
    EXPECT_EQ(KeysOf(place->ListTrap2Wuping()), traps);

    std::set<Wuping> catches;
    for (const auto& [trap, items] : place->ListTrap2Wuping()) catches.insert(items.begin(), items.end());
    std::ranges::for_each(catches, ExpectInCatalogue);
    // Every catch needs a chance, while the chance table may hold more. Animal zones and trap
    // tasks may only name what some trap on this level catches.
    EXPECT_THAT(catches, testing::IsSubsetOf(KeysOf(place->ListTrapWupingCatchProbability())));
    EXPECT_THAT(KeysOf(place->ListAnimalZone()), testing::IsSubsetOf(catches));
    EXPECT_THAT(KeysOf(place->ListTaskCanToolTrapCatch()), testing::IsSubsetOf(catches));

    const auto hasArea = [](const Zone& zone) { return zone.minX < zone.maxX && zone.minZ < zone.maxZ; };
    for (const auto& [trap, zones] : place->ListTrapZone()) EXPECT_TRUE(std::ranges::all_of(zones, hasArea));
    for (const auto& [animal, zones] : place->ListAnimalZone()) EXPECT_TRUE(std::ranges::all_of(zones, hasArea));
}

TEST_P(PlaceTest, WhatIsHandedOutExists) {
    std::ranges::for_each(place->ListBaoxiangWupings(), ExpectInCatalogue);
    for (const Wuping item : place->ListCouldFindWupings()) {
        EXPECT_TRUE(PlaceConstants::couldFindWuping.contains(item)) << NameOf(item);
    }
    for (const auto& [gathered, seeds] : place->ListPlantsSeedCome()) {
        for (const Wuping seed : KeysOf(seeds)) EXPECT_TRUE(Constants::seedPrefab.contains(seed)) << NameOf(seed);
    }
    int previousThreshold = 99;
    for (const auto& [threshold, item] : place->ListCanFishingThings()) {
        // Thresholds must fall strictly, starting below 99. exchange hands the old value to the
        // comparison and keeps the new one: 80 then 50 passes as 80 < 99 and 50 < 80, but a second
        // 50 fails as 50 < 50.
        EXPECT_LT(threshold, std::exchange(previousThreshold, threshold)) << NameOf(item) << " can never bite";
        ExpectInCatalogue(item);
    }
}

TEST(PlacesTest, OnlyTheTwelveLevelsHaveADefinition) {
    for (const int level : {-1, 0, 13}) EXPECT_EQ(PlaceUtil::LoadPlaceData(level), nullptr);
}

TEST(PlacesTest, EveryMenuRecipeIsOfferedSomewhere) {
    // The torch fire counts as offered from the start, whether or not a level's menu lists it.
    std::set<int> offered = {BuildUtil::kTorchFireId};
    for (const auto& [level, scene] : Constants::sceneInfoMap) {
        const auto place = PlaceUtil::LoadPlaceData(level);
        offered.insert(place->ListObjCanBuild().begin(), place->ListObjCanBuild().end());
    }
    // The set is sorted and free of duplicates, and the match is exact and in order, so
    // ListBuildIds must give its ids ascending and once each.
    EXPECT_THAT(offered, testing::ElementsAreArray(BuildUtil::ListBuildIds()));
}

TEST(PlacesTest, ALevelsOwnTaskKindComesSecondAndIsFoundByKey) {
    const auto jungle = PlaceUtil::LoadPlaceData(1);
    const auto& tasks = jungle->ListOtherTasks();
    // nth goes by insertion order and at by key. Both must work on the same map, because the order
    // of the tasks matters as well as their content.
    EXPECT_EQ(tasks.nth(1)->first, TaskType::DrinkWaterInRiver);
    EXPECT_EQ(tasks.at(TaskType::DrinkWaterInRiver).front().amount, 200);
    EXPECT_EQ(tasks.at(TaskType::DrinkWaterInBox).front().amount, 100);
}

TEST(PlacesTest, AZonesBorderIsOutside) {
    const auto jungle = PlaceUtil::LoadPlaceData(1);
    const auto& zones = jungle->ListTrapZone().at(BuildThing::SmallBirdTrap);
    // Points at x = -41 and -39 are inside but -40 between them is not: two zones meet there, and
    // a border belongs to neither.
    EXPECT_TRUE(InAnyZone(zones, {-41, 0, -30}));
    EXPECT_TRUE(InAnyZone(zones, {-39, 0, -30}));
    EXPECT_FALSE(InAnyZone(zones, {-40, 0, -30}));
    EXPECT_FALSE(InAnyZone(zones, {0, 0, 29}));
}

TEST(PlacesTest, AnOfferKeepsItsOrderAndTakesTheUsualTargetsUnlessItHasItsOwn) {
    using enum Wuping;
    const TaskPool<Wuping> usual = PoolOf<Wuping>({{Quchong, kLadderTo3}, {Shuzhi, kOnly2}});
    // The list sets the order. Shuzhi's own target of 4 replaces the usual 2, Digua has only its
    // own, and Quchong falls back on the usual ladder of three.
    const TaskPool<Wuping> pool = Offer(usual, {Shuzhi, Digua, Quchong}, {{Digua, kStars35}, {Shuzhi, kOnly4}});
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.nth(0)->first, Shuzhi);
    EXPECT_EQ(pool.at(Shuzhi).front().difficulty, 4);
    EXPECT_EQ(pool.at(Digua).back().difficulty, 5);
    EXPECT_EQ(pool.at(Quchong).size(), 3u);

    // Two mistakes are refused: offering Digua with neither usual nor own targets, and giving own
    // targets to Digua when it is not offered.
    EXPECT_THROW(Offer(usual, {Quchong, Digua}), std::invalid_argument);
    EXPECT_THROW(Offer(usual, {Quchong}, {{Digua, kOnly2}}), std::invalid_argument);
}

}  // namespace
