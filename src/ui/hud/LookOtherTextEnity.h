#pragma once

#include <string_view>

#include "ui/hud/FloatingMessage.h"

/// A speech balloon that fits itself to its line.
class LookOtherTextEnity : public FloatingMessage {
public:
    void Bind(engine::Fields& field) override;

    void ShowText(std::string_view textStr, float time, engine::Ref<engine::Object> target);

private:
    engine::Ref<engine::Text> text;
};
