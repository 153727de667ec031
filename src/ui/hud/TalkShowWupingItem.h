#pragma once

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"

/// One row of the item panel. A missing item that can be looked for carries a where-is button.
class TalkShowWupingItem : public engine::Component {
public:
    enum class Type { Gain, Cost, Need };

    void Bind(engine::Fields& field) override;

    void SetEnable(Wuping wp, int num, Type type);
    void SetDisable();
    void LookAd();

private:
    engine::Ref<engine::Image> typeIcon, icon;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Object> findBtn;
    Wuping currentWp = Wuping::None;
};
