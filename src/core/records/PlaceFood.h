#pragma once

#include <tsl/ordered_map.h>

/// What was eaten on one day, by category.
struct PlaceFood {
    float meatFoodValue = 0;
    float fruitFoodValue = 0;  ///< Fruit and vegetables.
    float co3FoodValue = 0;    ///< Carbohydrates.

    bool operator==(const PlaceFood&) const = default;
};

/// Food eaten by day.
using FoodBook = tsl::ordered_map<int, PlaceFood>;
