#pragma once

#include <vector>

namespace engine {

struct Node;

/// One value over a clip's time. It glides through its keys, slows into each turning point and never overshoots.
class Curve {
public:
    /// From a number, a list that is spread evenly over the length, or a map of seconds to values.
    Curve(const Node& keyframes, float length, bool loops);

    float At(float seconds) const;
    /// The value of the last key that has been reached.
    float StepAt(float seconds) const;

private:
    struct Key {
        float time, value;
        float slope = 0;
    };

    void SetSlopes(bool loops);
    size_t KeyBefore(float seconds) const;

    std::vector<Key> keys;
};

}  // namespace engine
