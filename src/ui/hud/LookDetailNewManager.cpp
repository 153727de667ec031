/*
 * Lists items gained, spent or needed in a panel of reusable rows. The public calls pick the row
 * type and the duration and leave the filling to `CommShowWuping`. A gain has a second stage: when
 * its two seconds are over, an icon flies to the bag and the item's sound plays.
 */
#include "ui/hud/LookDetailNewManager.h"

#include "engine/Basics.h"
#include "player/inventory/HandWupingManager.h"
#include "ui/hud/FloatingMessage.h"
#include "ui/hud/LookImageFollowManager.h"

namespace {

constexpr float kGainSeconds = 2, kCostSeconds = 3, kNeedSeconds = 5;

}  // namespace

namespace hud {

void LookDetailNewManager::Bind(engine::Fields& field) {
    field("panel", panel);
    field("talkWupingItems", talkWupingItems);
}

void LookDetailNewManager::GetOneWuping(Wuping wp, int num) {
    GetSomeWuping({{wp, num}});
}

void LookDetailNewManager::GetSomeWuping(const WupingCounts& wps) {
    // The second stage reads the first entry, which an empty list does not have.
    if (wps.empty()) return;
    CommShowWuping(wps, TalkShowWupingItem::Type::Gain, kGainSeconds);
    // The item is copied, since the caller's list may be gone by then. Only the first of several
    // gains flies.
    After(kGainSeconds, [wp = wps.front().first] {
        LookImageFollowManager::instance->ShowIconPackageFollow(wp);
        HandWupingManager::instance->PlayAddThingSound(wp);
    });
}

void LookDetailNewManager::CostWuping(const WupingCounts& wps) {
    CommShowWuping(wps, TalkShowWupingItem::Type::Cost, kCostSeconds);
}

void LookDetailNewManager::NeedWuping(const WupingCounts& wps) {
    CommShowWuping(wps, TalkShowWupingItem::Type::Need, kNeedSeconds);
}

void LookDetailNewManager::CommShowWuping(const WupingCounts& wps, TalkShowWupingItem::Type type, float time) {
    if (wps.empty()) return;
    // Rows and entries advance together. With 3 rows, 2 entries hide the last row, and of 5
    // entries the last two are not shown.
    for (auto entry = wps.begin(); const auto& row : talkWupingItems) {
        if (entry == wps.end()) {
            row->SetDisable();
        } else {
            row->SetEnable(entry->first, entry->second, type);
            ++entry;
        }
    }
    panel->Show(time, Anchor());
}

}  // namespace hud
