/*
 * Builds a row for each entry of the food table that passes a filter, and marks the diet groups it
 * counts towards.
 */
#include "ui/menus/handbooks/IndexFood.h"

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "engine/Basics.h"

namespace {

// One match is enough to leave a food out: being the result of a recipe, a drink, a seed or a
// named exception. Seeds have their own handbook, which is built from the same `seedDitu`.
bool IsListed(Wuping food) {
    using namespace Constants;
    const bool prepared = cookMap.ContainsValue(food) || cookFoodTypeMap.contains(food);
    const bool drink = boxMap.ContainsValue(food) || boxPondMap.ContainsValue(food);
    const bool leftOut = notInFood.contains(food) || food == Wuping::Xiangjiao || food == Wuping::GouyuSmall ||
                         food == Wuping::GrayHungryStrangeFish;
    return !prepared && !drink && !seedDitu.contains(food) && !leftOut;
}

}  // namespace

void IndexFoodItem::Bind(engine::Fields& field) {
    field("foodIcon", foodIcon);
    field("foodName", foodName);
    field("foodEnable", foodEnable);
}

void IndexFoodItem::ShowFood(Wuping food) {
    foodWp = food;
    Owner().name = engine::NameOf(food);
    foodIcon->sprite = BuildUtil::GetWupingSprite(food);
    // A food without a recipe falls back to itself. The three marks are tested separately, so a
    // food may carry several or none.
    const Wuping eaten = Constants::cookMap.ValueOr(food, food);
    foodEnable[0]->SetActive(Constants::meatFood.contains(eaten));
    foodEnable[1]->SetActive(Constants::fruitFood.contains(eaten));
    foodEnable[2]->SetActive(Constants::co3Food.contains(eaten));
}

void IndexFoodItem::ShowText() {
    foodName->text = BuildUtil::GetWupingName(foodWp).value_or("");
}

void IndexFood::Build() {
    for (const auto& [food, gains] : Constants::foodParam) {
        if (IsListed(food)) AddRow<IndexFoodItem>("Prefab/Home/IndexFoodItem").ShowFood(food);
    }
}
