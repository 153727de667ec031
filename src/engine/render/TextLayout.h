#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextStyle {
    float size = 18;
    bool bold = false;
    float maxWidth = 0;  ///< Lines wrap at this width; 0 breaks them only at '\n'.
    float align = 0;     ///< Of the lines among themselves: 0 left, 0.5 centred, 1 right.
    bool markup = true;  ///< False shows tags as they are, for what a player typed.

    bool operator==(const TextStyle&) const = default;
};

/// A text set in lines, inside a box with its origin at the bottom left. It understands <b> and
/// <color=#RRGGBB[AA]>; any other tag is plain text. Lines break at spaces and between Chinese characters, but not
/// before closing or after opening punctuation. Needs no window.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.25f;  ///< In ems.

    struct Letter {
        char32_t character = 0;
        Vec2 pen{0};  ///< Where it begins, on the baseline.
        bool bold = false;
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    /// The widest line by the height of all. An empty text has one empty line.
    Vec2 Size() const { return size; }
    float FontSize() const { return fontSize; }
    /// What each line reads, without tags.
    const std::vector<std::string>& Lines() const { return lines; }
    /// A word was wider than `maxWidth` and had to be cut.
    bool SplitsAWord() const { return splitsAWord; }
    /// All but the white space.
    const std::vector<Letter>& Letters() const { return letters; }

private:
    Vec2 size{0};
    float fontSize = 0;
    bool splitsAWord = false;
    std::vector<std::string> lines;
    std::vector<Letter> letters;
};

}  // namespace engine
