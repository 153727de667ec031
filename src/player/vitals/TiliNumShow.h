#pragma once

#include "engine/ui/Graphics.h"

/// The bar of one vital stat, with "value / maximum" written on it.
class TiliNumShow : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void ShowTinengNum(float myTineng, float total);

private:
    engine::Ref<engine::Text> showNum;
    engine::Ref<engine::Image> fill;
    std::pair<int, int> shown{-1, -1};
};
