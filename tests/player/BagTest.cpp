/*
 * Checks the bag at two depths. The BagTest cases enter a level and go through HandWupingManager,
 * which joins the contents to the cells, buttons, camp stores and vitals. The BagContents cases
 * use a bare Bag and watch the changes that it tells its listeners, its limits and its save text.
 * The last case checks how ShareMeal chooses who gets a meal.
 */
#include <limits>

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/Bag.h"
#include "player/inventory/FamilyMeal.h"
#include "player/inventory/HandWupingItem.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"
#include "world_objects/camp/BaseYingdiWupi.h"

namespace {

using enum Wuping;

class BagTest : public LevelTest {
protected:
    void EnterWithEmptyBag() {
        EnterLevel();
        // Walks a separate WupingCounts, since each removal changes the bag's own counts.
        for (const auto& [wp, count] : WupingCounts(Bag().Contents().Counts())) Bag().RemoveHandThing(wp, count);
    }
    static HandWupingManager& Bag() { return *HandWupingManager::instance; }
    // A cell's object bears the name of its kind, which is how it is found.
    static engine::Ref<HandWupingItem> Cell(Wuping wp) {
        return Bag().Owner().Find(engine::NameOf(wp))->Get<HandWupingItem>();
    }
    static std::vector<std::string> OfferedButtons() {
        std::vector<std::string> names;
        for (const auto& button : Bag().Owner().Find("ItemActions")->Children()) {
            // Asks for the button's own state, so it counts even while the bag around it is
            // hidden.
            if (button->IsActiveSelf()) names.push_back(button->name);
        }
        return names;
    }
};

// 27 and 3 fill the bag with 30 units, though they are only two kinds. CheckPagIsEnough then
// refuses 0 and accepts 1, so a larger argument is easier to meet: it is not a number of units to
// add.
TEST_F(BagTest, CountsNeverFallBelowZeroAndCapacityCountsUnits) {
    EnterWithEmptyBag();
    Bag().AddHandThing(BigLeaf, 27);
    Bag().AddHandThing(FireWood, 3);
    EXPECT_FALSE(Bag().CheckPagIsEnough(0));
    EXPECT_TRUE(Bag().CheckPagIsEnough(1));

    // Taking 5 of 3 leaves 0 rather than -2, and taking an Apple that is not there changes
    // nothing, so the total falls by 3 to 27.
    Bag().RemoveHandThing(FireWood, 5);
    Bag().RemoveHandThing(Apple, 1);
    EXPECT_EQ(Bag().GetHandThingNum(FireWood), 0);
    EXPECT_EQ(Bag().Contents().Units(), 27);
    EXPECT_FALSE(Cell(FireWood)->Owner().IsActiveSelf());
}

TEST_F(BagTest, RewardsEnlargeTheBagAndTheStats) {
    EnterLevel();  // A level is started by its first visit, which stores its world.
    PrefsUtil::SetPefectStatus(4, 1);
    PrefsUtil::SetLevelStatus(1, 3);
    PrefsUtil::SetShopThingStatus(ShopThing::PackageAdd5, 1);
    // Entering again after the rewards are stored lets the new bag and vitals take them into
    // account.
    EnterWithEmptyBag();
    EXPECT_EQ(Bag().Contents().Capacity(), 40);
    EXPECT_EQ(HealthManager::instance->shiwuNumMax, 1100);
}

TEST_F(BagTest, EachKindOffersItsOwnButtonsAndTheyFitTheRow) {
    using testing::UnorderedElementsAre;
    EnterWithEmptyBag();
    const auto buttonsOf = [](Wuping wp) {
        Bag().ShowActionBtn(wp);
        return OfferedButtons();
    };
    EXPECT_THAT(buttonsOf(BambooBox), UnorderedElementsAre("DropBtn", "PutWaterBtn", "PutOtherBtn"));
    EXPECT_THAT(buttonsOf(BambooBoxWithDuWater), UnorderedElementsAre("DropBtn", "DropWaterBtn", "JinghuaBtn"));
    EXPECT_THAT(buttonsOf(Chiba), UnorderedElementsAre("ChuizouBtn"));
    // Goes through every kind, so a new one that offers more than four buttons fails here by name.
    for (int kind = 0; kind < engine::EnumCount<Wuping>(); ++kind) {
        EXPECT_LE(buttonsOf(static_cast<Wuping>(kind)).size(), 4u) << engine::NameOf(static_cast<Wuping>(kind));
    }

    PeoplePlayer::instance->Mind().LookIntoChest(true);
    EXPECT_THAT(buttonsOf(BambooBox), UnorderedElementsAre("DropBtn"));
}

TEST_F(BagTest, ARaidTakesOnlyItsKindsInTheOrderTheyCameAndEndsTheirSelection) {
    EnterWithEmptyBag();
    Bag().AddHandThing(LuyuFresh, 2);
    Bag().AddHandThing(BigLeaf, 5);
    Bag().AddHandThing(Apple, 3);
    Bag().ShowHandThingList(false);
    Cell(LuyuFresh)->SelectThis();

    std::string lost;
    // The raid may take 4 in all: 2 LuyuFresh, which came first, and then 2 of the 3 Apples. The
    // result is what it could not take, here 0. The second raid finds one Apple and returns 3, and
    // the BigLeaf are never touched.
    EXPECT_EQ(Bag().LoseWupingByAnimalAttack(4, {{Apple, 1}, {LuyuFresh, 1}}, lost), 0);
    EXPECT_EQ(lost,
              fmt::format(" {}(2) {}(2)", *BuildUtil::GetWupingName(LuyuFresh), *BuildUtil::GetWupingName(Apple)));
    // The selected kind is gone, so its buttons must go with it.
    EXPECT_THAT(OfferedButtons(), testing::IsEmpty());
    EXPECT_EQ(Bag().LoseWupingByAnimalAttack(4, {{Apple, 1}}, lost), 3);
    EXPECT_EQ(Bag().Contents().Units(), 5);
}

TEST_F(BagTest, ABuildTakesFromTheBagFirstAndTheCampSecond) {
    EnterWithEmptyBag();
    const auto camp = engine::Instantiate<BaseYingdiWupi>(*BuildUtil::GetPrefabName(BuildThing::GreenHouse));
    Bag().AddHandThing(FireWood, 3);
    camp->ChangeStore(FireWood, 4);
    BuildEnity recipe;
    recipe.needCailiao = {{FireWood, 5}};
    recipe.needCost = {{TinengChange::ShiwuChange, 30}};
    HealthManager::instance->myShiwuNum = 35;

    // Without the camp there are only 3 of the 5 FireWood. With it the bag gives its 3 and the
    // camp 2 of its 4.
    EXPECT_FALSE(Bag().SureBuildThing(recipe, nullptr));
    // StartBuildThing takes no recipe of its own: it carries out what was accepted here, so this
    // must succeed first.
    ASSERT_TRUE(Bag().SureBuildThing(recipe, camp));
    Bag().StartBuildThing();
    EXPECT_EQ(Bag().Contents().Units(), 0);
    EXPECT_EQ(camp->storeNum, 2);
    // Taking 30 from 35 would give 5, so the cost is not simply subtracted.
    EXPECT_EQ(HealthManager::instance->myShiwuNum, 20);

    PeoplePlayer::instance->Around().NearCamp(camp);
    // True means that something is lacking. The bag is empty, but the camp near him holds 2, so 2
    // is enough and 3 is not.
    EXPECT_FALSE(Bag().CheckIfLoseCailiao({{FireWood, 2}}));
    EXPECT_TRUE(Bag().CheckIfLoseCailiao({{FireWood, 3}}));
}

/// The changes that the bag tells, as "kind before>after".
struct Told {
    // The listener keeps a pointer to this object, so it must stay where it is for as long as the
    // bag may still change.
    explicit Told(Bag& bag) {
        bag.Listen([this](const BagChange& change) {
            changes.push_back(fmt::format("{} {}>{}", engine::NameOf(change.kind), change.before, change.after));
        });
    }
    std::vector<std::string> changes;
};

// The first listener takes the apples while the bag is still telling of their arrival. The second
// must nevertheless hear 0>2 before 2>0, so a change made by a listener waits its turn. Taking a
// kind that is absent or adding 0 is no change and is not told.
TEST(BagContents, TellsEachChangeOnceAndThoseThatListenersMakeAfterIt) {
    Bag bag;
    // Eats every apple that comes, as a quest may, and is told before the second listener.
    bag.Listen([&](const BagChange& change) {
        if (change.kind == Apple && change.IsGain()) bag.Take(Apple, change.Gained());
    });
    const Told told(bag);

    bag.Add(BigLeaf, 3);
    bag.Take(BigLeaf, 5);
    bag.Take(Shiban, 1);
    bag.Add(FireWood, 0);
    bag.Add(Apple, 2);
    EXPECT_THAT(told.changes, testing::ElementsAre("BigLeaf 0>3", "BigLeaf 3>0", "Apple 0>2", "Apple 2>0"));
    EXPECT_EQ(bag.Units(), 0);
}

// Adding the largest int twice would overflow a plain sum, so a kind stops at kMostOfAKind. Adding
// the smallest int empties BigLeaf, and the total falls by the 4 that were there, not by the
// number asked for.
TEST(BagContents, ClampsHugeCountsAndKeepsTheTotal) {
    Bag bag;
    bag.Add(Shiban, std::numeric_limits<int>::max());
    bag.Add(Shiban, std::numeric_limits<int>::max());
    bag.Add(BigLeaf, 4);
    EXPECT_EQ(bag.Count(Shiban), Bag::kMostOfAKind);
    EXPECT_EQ(bag.Units(), Bag::kMostOfAKind + 4);
    EXPECT_FALSE(bag.HasRoomFor(0));
    bag.Add(BigLeaf, std::numeric_limits<int>::min());
    EXPECT_EQ(bag.Count(BigLeaf), 0);
    EXPECT_EQ(bag.Units(), Bag::kMostOfAKind);
}

TEST(BagContents, RestoresItsSaveTextAndTellsNobody) {
    Bag bag;
    const Told told(bag);
    bag.Add(Apple, 1);
    // Replaces the contents, so the Apple goes untold. Shiban appears twice and adds up to 5, in
    // its first place; BigLeaf with 0 and the unknown Unicorn are dropped; the number too big for
    // an int becomes kMostOfAKind.
    bag.Restore("DalongxiaFresh:1,Shiban:2,BigLeaf:0,Shiban:3,FireWood:99999999999,Unicorn:1");
    EXPECT_THAT(told.changes, testing::ElementsAre("Apple 0>1"));
    EXPECT_EQ(bag.SaveText(), fmt::format("DalongxiaFresh:1,Shiban:5,FireWood:{}", Bag::kMostOfAKind));
    EXPECT_EQ(bag.Units(), Bag::kMostOfAKind + 6);

    bag.Restore("Shiban:2,BigLeaf:1");
    EXPECT_EQ(bag.SaveText(), "Shiban:2,BigLeaf:1");
    bag.Restore("");
    // An empty bag has no save text at all, which differs from an empty one.
    EXPECT_EQ(bag.SaveText(), std::nullopt);
    EXPECT_EQ(bag.Units(), 0);
}

TEST(BagContents, AListenerThatThrowsStopsNoLaterChange) {
    Bag bag;
    bag.Listen([](const BagChange& change) {
        if (change.kind == Apple) throw std::runtime_error("rotten");
    });
    const Told told(bag);
    // The exception reaches whoever changed the bag, and the listeners after the one that threw do
    // not hear of the Apple. The next change must be told as usual, without the Apple turning up
    // late.
    EXPECT_THROW(bag.Add(Apple, 1), std::runtime_error);
    bag.Add(BigLeaf, 1);
    EXPECT_THAT(told.changes, testing::ElementsAre("BigLeaf 0>1"));
}

TEST(FamilyMealTest, GoesToWhoeverNeedsItMost) {
    const Wuping liked = Wuhuaguo, disliked = BigLeaf;
    // The cases below rest on this; if the food lists changed, they would test something else.
    ASSERT_TRUE(Constants::toviFoods.contains(liked));
    struct Case {
        Wuping meal;
        FamilyFullness fullness;
        bool together;
        MealGoesTo expected;
    };
    // The three numbers are the fullness of the player, Tovi and Sefra, in that order. In the
    // second case Tovi, at 0.2, gets the liked meal; in the third the meal is one that Tovi does
    // not take, so it goes to Sefra at 0.4. With the same 0.9, 0.6 and 0.6, being together decides
    // whether a liked meal goes to Tovi or to the player.
    for (const auto& [meal, fullness, together, expected] : {
             Case{liked, {0.3f, 0.4f, 0.4f}, true, MealGoesTo::Player},
             Case{liked, {0.9f, 0.2f, 0.4f}, false, MealGoesTo::Tovi},
             Case{disliked, {0.9f, 0.2f, 0.4f}, true, MealGoesTo::Sefra},
             Case{disliked, {0.9f, 0.6f, 0.4f}, true, MealGoesTo::NobodyYet},
             Case{liked, {0.9f, 0.6f, 0.6f}, false, MealGoesTo::Player},
             Case{liked, {0.9f, 0.6f, 0.6f}, true, MealGoesTo::Tovi},
             Case{disliked, {0.9f, 0.6f, 0.6f}, true, MealGoesTo::Sefra},
             Case{SmallXiangjiao, {0.1f, 0.1f, 0.8f}, false, MealGoesTo::Tovi},
         }) {
        EXPECT_EQ(ShareMeal(meal, false, fullness, together), expected) << engine::NameOf(meal) << fullness.sefra;
    }
}

}  // namespace
