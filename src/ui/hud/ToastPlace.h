#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphics.h"

/// Keeps the toast in the free middle of the top HUD, where a long line wraps, and where that is too narrow, as on a
/// 4:3 screen, low between the stick and the bag instead. A board open at a side, as the bag is, narrows both. During a
/// pause it keeps to the top, above the board, wider so that a long line need not wrap down onto the board.
class ToastPlace : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnLateFrame() override;

private:
    /// Left and right of the free middle of the top, from what shows there now.
    engine::Vec2 FreeAtTheTop(const engine::Rect& screen);
    /// Narrows `free` to what lies beside the part, on the side of the screen's middle.
    void KeepClear(const engine::Object& part, const engine::Rect& screen, engine::Vec2& free) const;

    engine::Ref<engine::Text> text;
    /// Parts of the HUD, found by name; of a holder, its shown children count.
    std::vector<std::string> keepsClearOf;
    std::vector<engine::Ref<engine::Object>> parts;
    /// Boards that stand at a side from top to bottom, found by name.
    std::vector<std::string> besideOf;
    std::vector<engine::Ref<engine::Object>> sideBoards;
    engine::Vec2 lowFree{
        0};  ///< What the stick, and the bag under the throw pad, take from the left and the right edge.
    float lowFreeBeside = 0;  ///< What the bag's button takes from the right edge while a side board shows.
    float top = 0;            ///< Below the top edge.
    float low = 0;            ///< Above the bottom edge, clear of the small map.
    float narrowest = 0;      ///< The least width of the toast for which the top is used.
    float widest = 0;         ///< Of the text.
    float widestInPause = 0;  ///< Of the text during a pause, when the whole top is free.
    float padding = 0;        ///< Beside the text.
    float gap = 0;            ///< Between the toast and the HUD.
};
