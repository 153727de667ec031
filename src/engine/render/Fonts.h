#pragma once

#include <compare>

#include "engine/render/Screen.h"

namespace engine {

struct Bitmap;

/// One character at one size.
struct Glyph {
    char32_t character = 0;
    int pixels = 0;   ///< The size of the em.
    int outline = 0;  ///< When not 0, it is only the outline, this many pixels thick.
    bool bold = false;
    Screen::Script script = Screen::Script::Simplified;

    auto operator<=>(const Glyph&) const = default;
};

/// Noto Sans CJK, which has every script of the game. Needs no window. Main thread only. Every call throws, with one
/// clear line, if the font is not installed.
namespace Fonts {

void CheckInstalled();
void SetScript(Screen::Script script);
Screen::Script CurrentScript();

bool HasGlyph(char32_t character);
/// How far the pen moves on, in ems.
float Advance(char32_t character, bool bold);
/// White on clear, covering pixels from the pen.
Bitmap Rasterise(const Glyph& glyph);

}  // namespace Fonts
}  // namespace engine
