/*
 * Turns keyframes into a smooth cubic curve and evaluates it. The constructor fills the keys in
 * rising time and then sets their slopes once, so evaluation only searches and reads. Evaluation
 * needs at least one key, so the constructor fails without one.
 */
#include "engine/animation/Curve.h"

#include "engine/Strings.h"
#include "engine/assets/Node.h"

namespace engine {

Curve::Curve(const Node& keyframes, float length, bool loops) {
    if (keyframes.kind == Node::Kind::Scalar) keys.push_back({0, keyframes.AsFloat()});
    // Five items over 2 seconds lie 0.5 apart, the last one on the end. The max keeps a single
    // item from dividing by zero.
    const float evenGap = length / std::max(static_cast<float>(keyframes.items.size()) - 1, 1.f);
    for (const Node& item : keyframes.items) {
        const std::optional<float> time =
            keyframes.kind == Node::Kind::Map ? ParseFloat(item.key) : evenGap * static_cast<float>(keys.size());
        // Equal times are refused too, since the slopes divide by the gap between keys.
        if (!time || *time < 0 || (!keys.empty() && *time <= keys.back().time)) item.Fail("key times must rise from 0");
        keys.push_back({*time, item.AsFloat()});
    }
    if (keys.empty()) keyframes.Fail("a curve needs a key");
    SetSlopes(loops);
}

void Curve::SetSlopes(bool loops) {
    if (keys.size() < 2) return;
    const auto incline = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // The harmonic mean is never steep enough to carry the curve past a key.
    const auto between = [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; };
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = between(incline(i - 1), incline(i));
    // Both ends of a loop share one slope, so the seam doesn't show as a kink.
    if (loops) keys.front().slope = keys.back().slope = between(incline(keys.size() - 2), incline(0));
}

size_t Curve::KeyBefore(float seconds) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= seconds) ++index;
    return index;
}

float Curve::At(float seconds) const {
    const size_t index = KeyBefore(seconds);
    const Key& from = keys[index];
    if (seconds <= from.time || index + 1 == keys.size()) return from.value;

    const Key& to = keys[index + 1];
    const float span = to.time - from.time, t = (seconds - from.time) / span;
    const float eased = from.value + (to.value - from.value) * t * t * (3 - 2 * t);
    // This term is zero at both keys, so it bends the path but leaves the key values exact.
    return eased + span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

float Curve::StepAt(float seconds) const {
    return keys[KeyBefore(seconds)].value;
}

}  // namespace engine
