#pragma once

#include "core/Wuping.h"
#include "engine/Math.h"

/// Lays a big animal of Constants::floorAnimal down in both games. The player picks it up unless he carries something.
void HandOutCarcass(Wuping animal, engine::Vec3 pos);
