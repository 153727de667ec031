#pragma once

#include "engine/ui/Graphics.h"

/// Brannoc introduces himself on the title, line by line, and then hides.
class HomeTalkTip : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Group> fade;
    size_t tipOrd = 0;
    float tipTime = 0;
};
