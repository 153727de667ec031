#pragma once

#include <algorithm>
#include <span>

#include "engine/Math.h"

/// A rectangle on the ground. Its border is outside.
struct Zone {
    float minX, maxX, minZ, maxZ;

    constexpr bool Contains(engine::Vec3 point) const {
        return minX < point.x && point.x < maxX && minZ < point.z && point.z < maxZ;
    }
};

inline bool InAnyZone(std::span<const Zone> zones, engine::Vec3 point) {
    return std::ranges::any_of(zones, [point](const Zone& zone) { return zone.Contains(point); });
}
