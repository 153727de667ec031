#pragma once

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"

/// One cell of the bag, of a camp's storage or of a treasure chest: a kind, its count and what eating it gives.
class HandWupingItem : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Prefab/UI/HandWupingItem";

    void Bind(engine::Fields& field) override;

    /// Hides the cell at 0 or less.
    void SetItemValue(Wuping wp, int num);
    /// The cell's tap: selects or deselects it, or takes one unit out of a chest.
    void SelectThis();
    void ClearSelect();

    Wuping itemWp = Wuping::None;
    int initNum = 0;
    bool beSelect = false;
    bool storeThing = false;  ///< It belongs to the camp storage's list.
    bool isBaoxiang = false;  ///< It belongs to a chest's list.

private:
    void Fill(Wuping wp);
    void TakeFromChest();
    void ToggleInStore();
    void SetSelected(bool selected);

    engine::Ref<engine::Image> itemBackImage, itemHeader;
    engine::Ref<engine::Object> highlight;
    engine::Ref<engine::Text> itemName, itemNum, addShiwuNum, addWaterNum, addHealthNum;
};
