#pragma once

#include <string>

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"

/// The message lines of the account boards: a message stays 1.5 s and fades out over its last second.
namespace MessageLine {

inline constexpr float kShowTime = 2.5f;

inline void Show(const engine::Ref<engine::Text>& line, float& timer, const std::string& text) {
    line->text = text;
    line->color.a = 1;
    timer = kShowTime;
}

/// Every frame, for each line.
inline void Fade(const engine::Ref<engine::Text>& line, float& timer) {
    if (timer <= 0) return;
    const float delta = engine::Time::Delta();
    timer -= delta;
    if (timer < 1) line->color.a -= delta;
    if (timer <= 0) line->color.a = 0;
}

}  // namespace MessageLine
