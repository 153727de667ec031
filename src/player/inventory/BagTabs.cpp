/*
 * Sorts item kinds into food, traps and the rest, and paints the three tabs that choose among
 * them. One index links a tab's field name, its filter and its image. A tap only passes the filter
 * to onTap, which must be set by then.
 */
#include "player/inventory/BagTabs.h"

#include "core/Constants.h"
#include "engine/Basics.h"

namespace {

constexpr std::array<std::pair<std::string_view, BagFilter>, 3> kTabs{
    {{"lookShiwuBtn", BagFilter::Food}, {"lookTrapBtn", BagFilter::Traps}, {"lookOtherBtn", BagFilter::Other}}};
constexpr engine::Color kRestingTab{0.8f, 0.8f, 0.8f, 0.75f};
constexpr engine::Color kChosenTab{0.16f, 0.25f, 0, 1};

}  // namespace

bool PassesFilter(Wuping wp, BagFilter filter) {
    const bool isFood = Constants::foodParam.contains(wp) || Constants::needKill.contains(wp);
    const bool isTrap = Constants::traps.contains(wp);
    switch (filter) {
        case BagFilter::Food: return isFood;
        case BagFilter::Traps: return isTrap;
        case BagFilter::Other: return !isFood && !isTrap;
        default: return true;
    }
}

void BagTabs::Bind(engine::Fields& field) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        field(kTabs[i].first, tabs[i]);
        field.OnClick(kTabs[i].first, [this, i] { onTap(kTabs[i].second); });
    }
}

void BagTabs::Highlight(BagFilter chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        // BagFilter::All matches no tab, so all three then take the resting colour, and their
        // texts its alpha of 0.75.
        tabs[i]->color = kTabs[i].second == chosen ? kChosenTab : kRestingTab;
        tabs[i]->Owner().GetInChildren<engine::Text>()->color.a = tabs[i]->color.a;
    }
}
