#pragma once

#include <vector>

#include "player/inventory/WupingCounts.h"
#include "ui/hud/MouthMessages.h"
#include "ui/hud/TalkShowWupingItem.h"

class FloatingMessage;

/// The small list beside the player of the items just gained, just spent or still missing. An empty list is ignored.
class LookDetailNewManager : public engine::Singleton<LookDetailNewManager, MouthMessages> {
public:
    void Bind(engine::Fields& field) override;

    void GetOneWuping(Wuping wp, int num);
    /// Afterwards the first kind flies into the bag.
    void GetSomeWuping(const WupingCounts& wps);
    void CostWuping(const WupingCounts& wps);
    void NeedWuping(const WupingCounts& wps);

private:
    void CommShowWuping(const WupingCounts& wps, TalkShowWupingItem::Type type, float time);

    engine::Ref<FloatingMessage> panel;
    std::vector<engine::Ref<TalkShowWupingItem>> talkWupingItems;
};
