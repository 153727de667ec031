#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Wuping.h"

/// What a character wears, as the days left of each piece; 0 is not worn.
struct OnlineClothes {
    int yupi = 0;         ///< Rain cape.
    int piyi = 0;         ///< Hide coat.
    Wuping piyiWuping{};  ///< Which hide coat.
    int shipin = 0;       ///< Ornament.
    int hutui = 0;        ///< Leggings.
    int shoe = 0;
    int douli = 0;  ///< Bamboo hat.

    bool operator==(const OnlineClothes&) const = default;
    /// In their wire order.
    void Bind(auto& field) {
        field(yupi), field(piyi), field(piyiWuping), field(shipin), field(hutui), field(shoe), field(douli);
    }
};

/// As a kept character's record holds them, a JSON object of the days of each piece and the coat's kind; the partner's
/// game reads the same text.
std::string ClothesJson(const OnlineClothes& clothes);
/// None when the text is not such a record.
std::optional<OnlineClothes> ClothesFromJson(std::string_view text);
