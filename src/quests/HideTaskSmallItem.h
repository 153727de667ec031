#pragma once

#include "core/GameEnums.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}
class FinishHideTaskIcon;

/// The HUD's button for one started quest line. It opens the line's board, and turns green for good at the end.
class HideTaskSmallItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetActive(HideTask hideTask);
    /// Gives it the stage to describe.
    void SetTitle(int end);
    void ShowPointTip();

private:
    void ShowBigBoard() const;

    engine::Ref<engine::Image> backImage;
    engine::Ref<FinishHideTaskIcon> taskIcon;
    HideTask myHideTask{};
    int myEnd = 0;
    bool hasFinish = false;
};
