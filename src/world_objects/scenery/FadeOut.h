#pragma once

#include "engine/scene/Object.h"

/// Fades every picture of an object and its children to nothing, within a second.
engine::Sequence FadeOut(engine::Ref<engine::Object> object);
