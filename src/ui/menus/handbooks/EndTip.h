#pragma once

#include <vector>

#include "core/LangKey.h"
#include "engine/ui/Graphics.h"

/// The line at the end of a handbook, which fades from one tip to the next.
class EndTip : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowTip(float seconds);

    engine::Ref<engine::Text> text;
    std::vector<LangKey> tips;
    size_t tipCount = 0;
    float tipPlayTime = 0;
};
