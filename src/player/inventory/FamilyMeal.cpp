/*
 * Decides on a family level whether the player, Sefra or Tovi gets a food or drink, and serves it
 * when it goes to the family. FamilyNeedEat gathers fullness and distance, and ShareMeal turns
 * them into a choice without changing any state. The result tells the caller whether the player
 * may still consume the item himself.
 */
#include "player/inventory/FamilyMeal.h"

#include "animals/family/SefraManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "hud/LookTextManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"

namespace {

constexpr float kInNeed = 0.5f, kRoomForBanana = 0.9f;
constexpr float kTogetherDistance = 5;

constexpr Phrase kToviIsLost{"托维没找到，没有心情。", "托维沒找到，沒有心情。", "Tovi is lost..."};
constexpr Phrase kTheyNeedIt{"塞芙和托维正需要这个...", "塞芙和托维正需要這個...", "Sefra and Tovi need it..."};
constexpr Phrase kToviFirst{"托维状态不好，先给他喜欢吃的。", "托维狀態不好，先給他喜歡吃的。",
                            "Give Tovi what he likes first."};

constexpr SmallTable<Wuping, Wuping, 3> kLeftOver{{Wuping::BambooBoxWithWater, Wuping::BambooBox},
                                                  {Wuping::ShupiBoxWithWater, Wuping::ShupiBox},
                                                  {Wuping::YeziGuoshi, Wuping::YeziGuorou}};

// Returns true so that a refusal, like a meal served, keeps the player from eating the item.
bool Refuse(const Phrase& reason) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(reason), 3);
    return true;
}

FamilyFullness FullnessOf(bool water) {
    const HealthManager& player = *HealthManager::instance;
    const SefraManager& family = *SefraManager::instance;
    using enum FamilyMember;
    if (water) return {player.GetWaterBili(), family.GetWaterBili(Sefra), family.GetWaterBili(Tovi)};
    return {player.GetShiwuBili(), family.GetShiwuBili(Sefra), family.GetShiwuBili(Tovi)};
}

}  // namespace

// The first rule that fits wins, and equal fullness does not count as having less. Take a food
// other than SmallXiangjiao that Tovi does not eat, with the player at 0.8 and Tovi at 0.3: with
// Sefra at 0.6 the answer is NobodyYet, with Sefra at 0.4 it goes to her.
MealGoesTo ShareMeal(Wuping wp, bool isDrink, FamilyFullness fullness, bool together) {
    if (!isDrink && wp == Wuping::SmallXiangjiao && fullness.tovi < kRoomForBanana) return MealGoesTo::Tovi;

    const bool toviTakesIt = Constants::toviFoods.contains(wp);
    const bool toviHasLess = fullness.tovi < fullness.player, sefraHasLess = fullness.sefra < fullness.player;
    const bool toviInNeed = toviHasLess && fullness.tovi < kInNeed;
    if (toviInNeed && toviTakesIt) return MealGoesTo::Tovi;
    if (sefraHasLess && fullness.sefra < kInNeed) return MealGoesTo::Sefra;
    if (toviInNeed) return MealGoesTo::NobodyYet;
    if (together && toviHasLess && toviTakesIt) return MealGoesTo::Tovi;
    return together && sefraHasLess ? MealGoesTo::Sefra : MealGoesTo::Player;
}

bool HandWupingManager::FamilyNeedEat(Wuping wp) {
    // Meals are shared only on a family level.
    if (!Constants::familyScene.contains(GameData::gameLevel)) return false;
    SefraManager& family = *SefraManager::instance;
    if (family.loseTovi) return Refuse(kToviIsLost);
    const FoodParam meal = Constants::foodParam.ValueOr(wp, {});
    if (meal.food <= 0 && meal.water <= 0) return false;

    // Equal amounts count as food.
    const bool isDrink = meal.food < meal.water;
    const bool together = family.GetBrannocToSefraDistance() < kTogetherDistance;
    const MealGoesTo eater = ShareMeal(wp, isDrink, FullnessOf(isDrink), together);
    if (eater == MealGoesTo::Player) return false;
    // Comes before the NobodyYet test, so from 5 or more away the player is told that they need
    // it, whichever of them it is for.
    if (!together) return Refuse(kTheyNeedIt);
    if (eater == MealGoesTo::NobodyYet) return Refuse(kToviFirst);

    family.EatWuping(meal.food, meal.water, eater == MealGoesTo::Tovi ? FamilyMember::Tovi : FamilyMember::Sefra, wp);
    // What is left over goes in before the eaten unit comes out, so the bag's total rises by one
    // and falls back.
    if (const Wuping* leftOver = kLeftOver.Find(wp)) AddHandThing(*leftOver, 1);
    DropLastCookThing(wp, 1);
    return true;
}
