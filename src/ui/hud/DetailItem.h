#pragma once

#include <optional>

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "hud/DetailRows.h"

namespace hud {

/// A floating line with an item's icon, name and count: a gain leaves for `targetRect`, a cost comes from it.
class DetailItem : public engine::Component, public ::DetailItem {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    void SetDetailGetEnable(Wuping wp, int num) override;
    void SetDetailLoseEnable(Wuping wp, int num) override;
    void SetDetailCostEnable(Wuping wp, int num) override;
    void SetDetailDisable();
    /// It is nearly gone, so a new line may take it.
    bool ifCanShow() const { return showTime <= 1; }

private:
    enum class Mode { Gain, Loss, Cost };
    void Show(Mode newMode, Wuping wp, int num, float seconds, engine::Color color);

    engine::Ref<engine::Image> detailImage;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::Widget> myRect, targetRect;
    std::optional<engine::Vec2> initPos;
    Mode mode = Mode::Loss;
    float showTime = 0;
};

}  // namespace hud
