#pragma once

#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class IndexPlantItem : public IndexRow {
public:
    void Bind(engine::Fields& field) override;
    void ShowSeed(Wuping seed);
    void ShowText() override;

private:
    engine::Ref<engine::Image> seedIcon;
    engine::Ref<engine::Text> seedName, weekText;
    engine::Ref<engine::Object> waterIcon, healthIcon;
    Wuping myseed = Wuping::None;
};

/// The handbook of crops: how long each grows, and whether it needs watering and gets worms.
class IndexPlant : public ListIndex {
    void Build() override;
};
