/*
 * Declares the blinking frame that is laid over one target at a time. GiveThePointTip restarts its
 * clock, and OnLateFrame places it until the time runs out or the target is gone.
 */
#pragma once

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"
#include "hud/PointTipNewManager.h"

namespace hud {

/// Draws the frame of `::PointTipNewManager`.
class PointTipNewManager : public engine::Implements<::PointTipNewManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnLateFrame() override;

    void GiveThePointTip(engine::Ref<engine::Widget> rt, PointTipTime type) override;
    void SetDisable() override;

private:
    engine::Ref<engine::Group> frame;
    engine::Ref<engine::Widget> target;
    float showTime = 0, shownTime = 0;
};

}  // namespace hud
