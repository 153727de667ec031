#pragma once

#include "engine/input/Input.h"

namespace drive {

/// Has xdotool do this to the game's window, and returns once the window has been told. Throws Failure for what a
/// mouse and a keyboard cannot do, such as a second finger.
void SendWithXdotool(const engine::InputEvent& event);

}  // namespace drive
