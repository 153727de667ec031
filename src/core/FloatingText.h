#pragma once

#include "engine/Math.h"

/// A message's alpha after `dt` more seconds: it rises to 1, and falls in the last quarter of a second.
float FadeMessage(float alpha, float timeLeft, float dt);
/// The outline against which a floating text of this colour can be read: light for pure red, else dark.
engine::Color OutlineFor(engine::Color text);
