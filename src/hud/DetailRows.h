#pragma once

#include "core/Wuping.h"
#include "engine/scene/Component.h"

/// A floating line with an item's icon, name and count: a gain leaves for the bag button, a loss or cost comes from it.
class DetailItem {
public:
    virtual void SetDetailGetEnable(Wuping wp, int num) = 0;
    virtual void SetDetailLoseEnable(Wuping wp, int num) = 0;
    virtual void SetDetailCostEnable(Wuping wp, int num) = 0;

protected:
    ~DetailItem() = default;
};

/// The lines beside the bag button, for the changes of the bag that the item panel does not tell: what is taken from a
/// chest, thrown away or stolen. Drawn by the HUD (`ui/hud/DetailRows.h`); none in a scene without one.
class DetailRows {
public:
    static inline engine::Implementer<DetailRows> instance;

    /// A row that is free or nearly gone; when all are busy, the first.
    virtual DetailItem& Next() = 0;

protected:
    ~DetailRows() = default;
};
