#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Strings.h"

/// A saved text of numbers joined by commas.
class SavedNumbers {
public:
    explicit SavedNumbers(std::string_view text) {
        for (const std::string_view field : engine::Split(text, ",")) numbers.push_back(engine::ParseFloat(field));
    }

    static std::string Join(std::initializer_list<float> values) {
        std::string text;
        for (const float value : values) text += (text.empty() ? "" : ",") + engine::FormatFloat(value);
        return text;
    }
    static std::string Join(engine::Vec3 pos) { return Join({pos.x, pos.y, pos.z}); }

    size_t size() const { return numbers.size(); }
    /// `fallback` stands in for a field that is missing or no finite number.
    float ValueOr(size_t index, float fallback) const {
        return index < size() ? numbers[index].value_or(fallback) : fallback;
    }
    /// None unless the first three fields are all sound.
    std::optional<engine::Vec3> Position() const {
        if (size() < 3 || !numbers[0] || !numbers[1] || !numbers[2]) return std::nullopt;
        const engine::Vec3 pos{*numbers[0], *numbers[1], *numbers[2]};
        return glm::length(pos) < kBeyondAnyMap ? std::optional(pos) : std::nullopt;
    }

private:
    static constexpr float kBeyondAnyMap = 1e5f;

    std::vector<std::optional<float>> numbers;
};
