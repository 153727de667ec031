#pragma once

#include "engine/Math.h"

/// One animal, as the side that drives it tells the other.
struct OnlineAnimalStatus {
    engine::Vec3 currentPos{0}, targetPos{0};
    int status = 0;
    int onlineControl = 0;  ///< The OnlineType of the side that drives it; 0 or less is nobody.
};
