#pragma once

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"

/// The pulsing frame that draws the eye to one widget.
class PointTipNewManager : public engine::Singleton<PointTipNewManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnLateFrame() override;

    void GiveThePointTip(engine::Ref<engine::Widget> rt, PointTipTime type);
    void SetDisable();

private:
    engine::Ref<engine::Group> frame;
    engine::Ref<engine::Widget> target;
    float showTime = 0, shownTime = 0;
};
