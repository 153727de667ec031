/*
 * Fills one row of the item panel with a sign, an icon and a number, and decides whether it offers
 * the where-is button. SetEnable remembers the kind, and LookAd later passes it to the advert tip.
 */
#include "ui/hud/TalkShowWupingItem.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "level/BasePlace.h"
#include "level/LevelRules.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "ui/adverts/LookAdTipManager.h"

namespace {

/// By row type.
constexpr std::string_view kSigns[] = {"IconUI/jiaIcon", "IconUI/jianIcon", "IconUI/warnIcon"};

// Needs a place definition, no lesson, and the kind in both the general set and the place's own
// list.
bool CanLookFor(Wuping wp) {
    const BasePlace* place = PlaceManager::instance->Definition();
    return !Level::Rules().lesson && place && PlaceConstants::couldFindWuping.contains(wp) &&
           std::ranges::count(place->ListCouldFindWupings(), wp) > 0;
}

}  // namespace

void TalkShowWupingItem::Bind(engine::Fields& field) {
    field("typeIcon", typeIcon);
    field("icon", icon);
    field("numText", numText);
    field("findBtn", findBtn);
    field.State("currentWp", currentWp);
    field.OnClick("findBtn", [this] { LookAd(); });
}

void TalkShowWupingItem::SetEnable(Wuping wp, int num, Type type) {
    currentWp = wp;
    // The type is the index into kSigns, so both must keep the same order: Need is 2 and gives the
    // warning sign.
    typeIcon->sprite = engine::Sprite::Load(kSigns[static_cast<int>(type)]);
    icon->sprite = BuildUtil::GetWupingSprite(wp);
    numText->text = std::to_string(num);
    findBtn->SetActive(type == Type::Need && CanLookFor(wp));
    Owner().SetActive(true);
}

void TalkShowWupingItem::SetDisable() {
    Owner().SetActive(false);
}

void TalkShowWupingItem::LookAd() {
    adverts::LookAdTipManager::instance->OpenWupingWhereTip(currentWp);
}
