#pragma once

#include <array>

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class IndexFoodItem : public IndexRow {
public:
    void Bind(engine::Fields& field) override;
    /// The marks are those of its cooked form, if it has one.
    void ShowFood(Wuping food);
    void ShowText() override;

private:
    engine::Ref<engine::Image> foodIcon;
    engine::Ref<engine::Text> foodName;
    std::array<engine::Ref<engine::Object>, 3> foodEnable;  ///< Meat, fruit and vegetables, carbohydrate.
    Wuping foodWp = Wuping::None;
};

/// The handbook of foods as they are found, and what each counts as in the diet.
class IndexFood : public ListIndex {
    void Build() override;
};
