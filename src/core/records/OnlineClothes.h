#pragma once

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
