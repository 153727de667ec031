#pragma once

// The engine headers that nearly every component's source file needs.

#include "engine/Random.h"
#include "engine/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
