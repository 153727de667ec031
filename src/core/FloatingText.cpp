/*
 * Computes a message's next opacity and picks an outline colour for its text.
 */
#include "core/FloatingText.h"

float FadeMessage(float alpha, float timeLeft, float dt) {
    constexpr float kFadeSeconds = 0.25f;
    // A full fade takes 0.25 s, so a dt of 0.05 moves alpha by 0.2.
    return engine::MoveTowards(alpha, timeLeft > kFadeSeconds ? 1.f : 0.f, dt / kFadeSeconds);
}

engine::Color OutlineFor(engine::Color text) {
    return text.g > 0 ? engine::Color::FromBytes(0x2f, 0x24, 0x19) : engine::kWhite;
}
