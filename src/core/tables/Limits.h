#pragma once

namespace Constants {

// The flight of thrown things.
inline constexpr float Gravity = 8;
inline constexpr float MyPower = 3;

// A diet lacks meat, fruit or carbohydrate (co3) when the last days' total is below these.
inline constexpr float FoodMeatMax = 175;
inline constexpr float FoodFruitMax = 100;
inline constexpr float FoodCo3Max = 150;

// Food (shiwu), water and health are in danger below these.
inline constexpr float shiwuDangerMax = 150;
inline constexpr float waterDangerMax = 100;
inline constexpr float healthDangerMax = 30;

/// The unit (xishu) of a soil plot's water: the least that a plant needs to grow.
inline constexpr int SeedWaterXishu = 6;

}  // namespace Constants
