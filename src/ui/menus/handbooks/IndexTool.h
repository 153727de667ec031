#pragma once

#include "core/BuildThing.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class IndexToolItem : public IndexRow {
public:
    void Bind(engine::Fields& field) override;
    void ShowTool(BuildThing thing);
    void ShowText() override;

private:
    engine::Ref<engine::Image> toolIcon;
    engine::Ref<engine::Text> toolName, toolInfo;
    BuildThing mybt{};
};

/// The handbook of what can be built, but for dishes.
class IndexTool : public ListIndex {
    void Build() override;
};
