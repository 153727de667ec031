/*
 * Moves a progress value along each frame, eases it and hands the result to the subclass, which
 * mixes its two end values by it. The direction is 1 forwards, -1 backwards and 0 when stopped,
 * and it alone decides whether a tween is playing. Delay is used up before progress moves.
 */
#include "engine/animation/Tween.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

float Ease(Easing easing, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Smooth: return t * t * (3 - 2 * t);
        case Easing::Out: return 1 - left * left * left;
        // Passes the end and comes back: at t = 0.5 it gives 1.0875, and at 1 exactly 1.
        case Easing::Overshoot: return 1 - left * left * (left - kOvershoot * t);
        case Easing::Linear: break;
    }
    return t;
}

}  // namespace

void Tween::Bind(Fields& field) {
    field("duration", duration);
    field("delay", delay);
    field("style", style);
    field("easing", easing);
    field("playOnEnable", playOnEnable);
    field("realTime", realTime);
    field.State("playing", IsPlaying());
}

void Tween::OnEnable() {
    if (playOnEnable) Play();
}

void Tween::OnFrame() {
    if (!IsPlaying()) return;
    float seconds = realTime ? Time::RealDelta() : Time::Delta();
    const float waited = std::min(delayLeft, seconds);
    delayLeft -= waited;
    // Time beyond the delay counts at once: with 0.01 left, a frame of 0.016 moves the tween by
    // 0.006.
    seconds -= waited;
    if (seconds <= 0) return;

    // Without a duration one step covers the whole way, which also avoids dividing by zero.
    progress += static_cast<float>(direction) * (duration > 0 ? seconds / duration : 1);
    // Playing in reverse ends at the beginning, whatever the style.
    const bool repeats = style != TweenStyle::Once && direction > 0;
    if (repeats) {
        progress = std::fmod(progress, style == TweenStyle::PingPong ? 2.f : 1.f);
    } else if (progress <= 0 || progress >= 1) {
        progress = std::clamp(progress, 0.f, 1.f);
        // Only the direction is cleared, so the final value is still applied below.
        Stop();
    }
    Apply(Ease(easing, Share()));
}

void Tween::Play() {
    Rewind();
    direction = 1;
    delayLeft = delay;
}

void Tween::PlayReverse() {
    // Folds a ping-pong that is on its way back: 1.7 becomes 0.3. Left at 1.7 it would be clamped
    // to 1 and stop there.
    progress = Share();
    direction = -1;
    delayLeft = 0;
}

void Tween::Stop() {
    direction = 0;
}

void Tween::Rewind() {
    Stop();
    progress = 0;
    // The property therefore shows its first value throughout the delay as well.
    Apply(0);
}

bool Tween::IsPlaying() const {
    return direction != 0;
}

float Tween::Share() const {
    return progress > 1 ? 2 - progress : progress;
}

void ScaleTween::Bind(Fields& field) {
    Tween::Bind(field);
    field("from", from);
    field("to", to);
}

void ScaleTween::Apply(float share) {
    Owner().SetScale(glm::mix(from, to, share));
}

void RotationTween::Bind(Fields& field) {
    Tween::Bind(field);
    field("from", from);
    field("to", to);
}

void RotationTween::Apply(float share) {
    Owner().SetRotation(glm::mix(from, to, share));
}

void PositionTween::Bind(Fields& field) {
    Tween::Bind(field);
    field("from", from);
    field("to", to);
}

void PositionTween::Apply(float share) {
    Owner().SetLocalPosition(glm::mix(from, to, share));
}

}  // namespace engine
