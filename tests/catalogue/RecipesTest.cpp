/*
 * Checks the build recipes as BuildUtil hands them out: which ids exist, what they cost and which
 * materials a level swaps. A recipe depends on the global GameData::gameLevel as well as on its
 * id, so the tests go through RecipeOn, which sets the level before each lookup.
 */
#include <map>

#include <gmock/gmock.h>

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"

namespace {

using engine::NameOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum TinengChange;
using enum Wuping;

class RecipesTest : public testing::Test {
protected:
    static BuildEnity RecipeOn(int level, int id) {
        GameData::gameLevel = level;
        // An id without a recipe makes value() throw, which fails the test at once.
        return BuildUtil::GetBuildEnity(id).value();
    }

private:
    // RecipeOn leaves its level set, so the one from before the test is put back here.
    void TearDown() override { GameData::gameLevel = levelBefore; }

    int levelBefore = GameData::gameLevel;
};

TEST_F(RecipesTest, EveryBuildKindHasOneMenuRecipeButTheFireShelter) {
    std::map<BuildThing, int> recipes;
    for (const int id : BuildUtil::ListBuildIds()) {
        // The torch fire has a recipe but is left out of the count of menu recipes.
        if (id != BuildUtil::kTorchFireId) ++recipes[RecipeOn(1, id).buildThing];
    }
    for (const BuildThing thing : engine::EnumValues<BuildThing>()) {
        // Indexing the map adds a 0 for a kind that was never counted, so a missing recipe shows
        // up as 0 against 1.
        EXPECT_EQ(recipes[thing], thing == BuildThing::ProtectFire ? 0 : 1) << NameOf(thing);
    }
}

TEST_F(RecipesTest, IdsBesideTheTableHaveNone) {
    // Several of these lie right beside ids in use, such as 299 next to 300.
    for (const int id : {-3, 100, 299, 304, 349, 354, 989, 993, 1000, 1002}) {
        EXPECT_FALSE(BuildUtil::GetBuildEnity(id)) << id;
    }
}

TEST_F(RecipesTest, OnlyWhatIsPaidIsListedAsACost) {
    EXPECT_THAT(RecipeOn(1, BuildUtil::kTorchFireId).needCost, IsEmpty());
    // A stat that isn't spent is absent from the costs and not listed with a 0.
    EXPECT_THAT(RecipeOn(1, 3).needCost, ElementsAre(Pair(ShiwuChange, 55), Pair(WaterChange, 45)));
}

TEST_F(RecipesTest, RopeIsCutTwoAtATime) {
    const BuildEnity rope = RecipeOn(1, 31);
    EXPECT_THAT(rope.needCailiao, ElementsAre(Pair(Shupi, 1)));
    EXPECT_TRUE(rope.needStoneKnife);
    EXPECT_FALSE(rope.needStoneAx || rope.needFire || rope.needNeedle);
    EXPECT_EQ(rope.buildResultNum, 2);
    // The room asked for matches the two ropes made, not the one Shupi used.
    EXPECT_EQ(rope.needPackageNum, 2);
}

TEST_F(RecipesTest, CleanWaterIsMadeThreeWays) {
    EXPECT_THAT(RecipeOn(2, 34).needCailiao, ElementsAre(Pair(BambooBoxWithDirtyWater, 1), Pair(FireGrass, 1)));
    EXPECT_THAT(RecipeOn(9, 34).needCailiao, ElementsAre(Pair(BambooBoxWithDirtyWater2, 1), Pair(FireGrass, 1)));
    EXPECT_EQ(RecipeOn(9, 34).needCost.at(TiliChange), 20);
    // These two levels melt snow in an empty box where the others above clean dirty water.
    for (const int level : {8, 12}) {
        const BuildEnity melted = RecipeOn(level, 34);
        EXPECT_THAT(melted.needCailiao, ElementsAre(Pair(BambooBox, 1), Pair(GoodSnow, 1)));
        EXPECT_THAT(melted.needCost, ElementsAre(Pair(ShiwuChange, 1), Pair(WaterChange, 1), Pair(TiliChange, 5)));
    }
}

TEST_F(RecipesTest, LevelsChangeOnlyTheirOwnRecipesAndAskForRealItems) {
    std::map<int, std::vector<int>> changed;
    // Starts and ends one beyond levels 1 to 12, so 0 and 13 must give the usual recipes too.
    for (int level = 0; level <= 13; ++level) {
        for (const int id : BuildUtil::ListBuildIds()) {
            const auto usual = RecipeOn(1, id).needCailiao;
            const auto local = RecipeOn(level, id).needCailiao;
            // The level gets an entry only when something differs, so levels without changes must
            // be missing from the expected map.
            if (local != usual) changed[level].push_back(id);
            // A level may swap a material for another but not add or drop one.
            EXPECT_EQ(local.size(), usual.size()) << id;
            for (const auto& [item, count] : local) EXPECT_TRUE(BuildUtil::GetWupingName(item)) << NameOf(item);
        }
    }
    const std::map<int, std::vector<int>> expected = {
        {8, {34, 44, 77, 300}},
        {9, {34, 81}},
        {10, {60, 78, 85}},
        {11, {9, 14, 20, 21, 36, 43, 44, 68, 70, 83, 99}},
        {12, {7, 34, 36, 44, 53, 69}},
    };
    EXPECT_EQ(changed, expected);
}

}  // namespace
