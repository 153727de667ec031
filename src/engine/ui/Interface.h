#pragma once

#include "engine/input/Input.h"

namespace engine {

class DrawList;

/// All running canvases together, as the Engine and the tools see them.
namespace Interface {

/// True when the interface took the event.
bool Handle(const InputEvent& event);
void Layout();
void Draw(DrawList& list);
void Reset();

}  // namespace Interface
}  // namespace engine
