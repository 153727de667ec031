/*
 * Declares the item list that gains, costs and needs share. They use the same panel and rows, so a
 * new list replaces the one showing.
 */
#pragma once

#include <vector>

#include "core/WupingCounts.h"
#include "hud/LookDetailNewManager.h"
#include "ui/hud/MouthMessages.h"
#include "ui/hud/TalkShowWupingItem.h"

class FloatingMessage;

namespace hud {

/// Draws the item list of `::LookDetailNewManager`.
class LookDetailNewManager : public MouthMessage<::LookDetailNewManager> {
public:
    void Bind(engine::Fields& field) override;

    void GetOneWuping(Wuping wp, int num) override;
    void GetSomeWuping(const WupingCounts& wps) override;
    void CostWuping(const WupingCounts& wps) override;
    void NeedWuping(const WupingCounts& wps) override;

private:
    // `time` is in seconds. An empty `wps` changes nothing, and a list already up stays.
    void CommShowWuping(const WupingCounts& wps, TalkShowWupingItem::Type type, float time);

    engine::Ref<FloatingMessage> panel;
    std::vector<engine::Ref<TalkShowWupingItem>> talkWupingItems;
};

}  // namespace hud
