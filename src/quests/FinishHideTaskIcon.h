#pragma once

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"

/// The icon on a hidden quest line's button. Once the line is finished, a tap makes the player say so.
class FinishHideTaskIcon : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetIcon(engine::Sprite sprite, HideTask task);
    void ShowHideTaskFinishTip();

private:
    engine::Ref<engine::Image> icon;
    HideTask hideTask{};
};
