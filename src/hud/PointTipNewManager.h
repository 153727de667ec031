#pragma once

#include "core/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Widget;
}  // namespace engine

/// The pulsing frame that draws the eye to one widget. Drawn by the HUD (`ui/hud/PointTipNewManager.h`); none in a
/// scene without one.
class PointTipNewManager {
public:
    static inline engine::Implementer<PointTipNewManager> instance;

    virtual void GiveThePointTip(engine::Ref<engine::Widget> rt, PointTipTime type) = 0;
    virtual void SetDisable() = 0;

protected:
    ~PointTipNewManager() = default;
};
