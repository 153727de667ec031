#pragma once

#include <array>

#include "engine/Math.h"

/// The wind of a day, in units per second along x and z. It comes round every six days.
inline engine::Vec2 WindOfDay(int day) {
    constexpr std::array<engine::Vec2, 6> kWinds{
        {{1.25f, -0.25f}, {1.25f, 0}, {1.25f, 0.25f}, {-1.25f, 0.25f}, {-1.25f, 0}, {-1.25f, -0.25f}}};
    return day < 0 ? engine::Vec2(0) : kWinds[day % kWinds.size()];
}

/// The scale of a picture that is drawn for a wind towards +x.
inline engine::Vec3 ScaleFacing(engine::Vec2 wind) {
    return {wind.x < 0 ? -1 : 1, 1, 1};
}
