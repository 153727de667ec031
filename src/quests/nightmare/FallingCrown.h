#pragma once

#include "engine/scene/Object.h"

/// A felled tree's crown and its shadow slide to where its fallen trunk lies, at 13 units a second. One frame of the
/// fall: true once the crown is there.
bool FallCrownTowards(engine::Object& crown, engine::Object& shadow, engine::Vec3 trunk);
