#pragma once

#include "engine/ui/Graphics.h"
#include "ui/menus/BaseIndex.h"

/// Sells one lasting upgrade, once, for golden carrots.
class IndexShopItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

private:
    bool IsBought() const;
    void InitBuyStatus();
    void BuyTheShopThing();

    ShopThing shopThing{};
    int needGoldNum = 0;
    engine::Ref<engine::Object> buyBtnObj, hasBuyBtnObj;
    engine::Ref<engine::Text> goldNumText;
};

/// The shop. Its rows and their prices stand in its template.
class IndexShop : public BaseIndex {};
