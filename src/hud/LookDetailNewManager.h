#pragma once

#include "core/WupingCounts.h"
#include "engine/scene/Component.h"
#include "hud/Mouth.h"

/// The small list beside the player of the items just gained, just spent or still missing. An empty list is ignored.
/// Drawn by the HUD (`ui/hud/LookDetailNewManager.h`); none in a scene without one.
class LookDetailNewManager : public Mouth {
public:
    static inline engine::Implementer<LookDetailNewManager> instance;

    virtual void GetOneWuping(Wuping wp, int num) = 0;
    /// Afterwards the first kind flies into the bag.
    virtual void GetSomeWuping(const WupingCounts& wps) = 0;
    virtual void CostWuping(const WupingCounts& wps) = 0;
    virtual void NeedWuping(const WupingCounts& wps) = 0;

protected:
    ~LookDetailNewManager() = default;
};
