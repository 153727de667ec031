/*
 * Scripts the random rolls to pin down how a chest's piles are drawn from a pool.
 */
#include <gmock/gmock.h>

#include "engine/Random.h"
#include "world_objects/chests/ChestLoot.h"

namespace {

using enum Wuping;
using testing::ElementsAre;

TEST(ChestLoot, StopsAtFourUnitsOrTheEndOfThePool) {
    const Wuping pool[] = {BigLeaf, SharpStone, FireWood, Shiban, Shupi};
    engine::Random::Script({0, 2, 1, 1, 2});
    // Two and one make three, still under four, so a third pile follows whole and the total may
    // pass four.
    EXPECT_THAT(RollChestLoot(pool, 4),
                ElementsAre(LootPile{BigLeaf, 2}, LootPile{SharpStone, 1}, LootPile{FireWood, 2}));

    engine::Random::Script({3, 1, 2});
    EXPECT_THAT(RollChestLoot(pool, 4), ElementsAre(LootPile{Shiban, 1}));
    EXPECT_TRUE(RollChestLoot({}, 4).empty());
}

TEST(ChestLoot, OnlyTheFirstCellIsSureOfAnAnimal) {
    const Wuping pool[] = {TuziObj, TuziObj, TuziObj};
    engine::Random::Script({0, 1, 7, 1, 8});
    // An empty cell keeps its place as nullopt.
    EXPECT_THAT(RollChestLoot(pool, 3), ElementsAre(LootPile{TuziObj, 1}, std::nullopt, LootPile{TuziObj, 1}));
}

}  // namespace
