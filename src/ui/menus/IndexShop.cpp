/*
 * Lets a shop row sell its upgrade: the stored status decides which of its two buttons shows, and
 * a purchase changes the status, takes the carrots and redraws the row.
 */
#include "ui/menus/IndexShop.h"

#include "engine/Basics.h"
#include "persistence/PrefsUtil.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/SelectManager.h"

void IndexShopItem::Bind(engine::Fields& field) {
    field("shopThing", shopThing);
    field("needGoldNum", needGoldNum);
    field("buyBtnObj", buyBtnObj);
    field("hasBuyBtnObj", hasBuyBtnObj);
    field("goldNumText", goldNumText);
    field.OnClick("BuyBtnObj", [this] { BuyTheShopThing(); });
}

void IndexShopItem::OnCreate() {
    goldNumText->text = std::to_string(needGoldNum);
    InitBuyStatus();
}

bool IndexShopItem::IsBought() const {
    return PrefsUtil::GetShopThingStatus(shopThing) > 0;
}

void IndexShopItem::InitBuyStatus() {
    buyBtnObj->SetActive(!IsBought());
    hasBuyBtnObj->SetActive(IsBought());
}

void IndexShopItem::BuyTheShopThing() {
    // Keeps an upgrade from being paid for twice.
    if (IsBought()) return;
    // A stock equal to the price is enough: 20 carrots buy a thing that costs 20.
    if (PrefsUtil::GetGoldLuoboNum() < needGoldNum) return ChoseTipManager::instance->ShowText(LangKey::PleaseRecharge);
    PrefsUtil::SetShopThingStatus(shopThing, 1);
    SelectManager::instance->SpendGold(needGoldNum);
    InitBuyStatus();
}
