#pragma once

#include "engine/ui/Graphics.h"

/// Keeps the toast in the free middle of the top HUD, where a long line wraps, and where that is too narrow, as on a
/// 4:3 screen, low between the stick and the bag instead.
class ToastPlace : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::Text> text;
    engine::Vec2 topFree{0};  ///< What the top HUD takes from the left and from the right edge.
    engine::Vec2 lowFree{0};  ///< The same for the stick and the bag.
    float top = 0;            ///< Below the top edge.
    float low = 0;            ///< Above the bottom edge, clear of the small map.
    float narrowest = 0;      ///< The least width of the toast for which the top is used.
    float widest = 0;         ///< Of the text.
    float padding = 0;        ///< Beside the text.
};
