#pragma once

#include "core/Phrase.h"

/// What the wife says when an animal appears. Each takes a compass word.
namespace WifeHints {

inline constexpr Phrase kCrispVoice{"我听到几声清脆的声音在{}方向。", "我聽到幾聲清脆的聲音在{}方向。",
                                    "I hear a crisp voice in the {}."};
inline constexpr Phrase kTerror{"{}方向有一股恐怖的气息。", "{}方向有一股恐怖的氣息。",
                                "A atmosphere of terror in the {}."};

}  // namespace WifeHints
