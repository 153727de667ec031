#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "core/records/PlaceParam.h"
#include "engine/Math.h"

/// The record that a world object was taken or moved.
struct PlaceChange {
    float wpType = 0;
    int beChangeDay = 0;
    int beRelifeNextDay = 0;  ///< The day on which it comes back.
    engine::Vec3 newPos{0};   ///< Where a moved object now lies.
    int status = PlaceParam::kPresent;

    bool operator==(const PlaceChange&) const = default;
};

/// Changes by the object's tag.
using ChangeBook = tsl::ordered_map<std::string, PlaceChange>;
