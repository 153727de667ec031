#pragma once

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"

/// The icon of a finished hidden quest line. A tap makes the player say so.
class FinishHideTaskIcon : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetIcon(engine::Sprite sprite, HideTask task);
    void ShowHideTaskFinishTip();

private:
    engine::Ref<engine::Image> icon;
    HideTask hideTask{};
};
