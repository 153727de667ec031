#pragma once

#include "engine/input/Input.h"

namespace engine {

class DrawList;
class Object;

/// All running canvases together, as the Engine and the tools see them.
namespace Interface {

/// True when the interface took the event.
bool Handle(const InputEvent& event);
/// Ends the presses whose handlers were hidden or are about to be destroyed, while those can still be told.
void ReleaseLostPointers();
void Layout();
/// Settles one subtree now, for code that cannot wait for the end of the frame to read its sizes.
void Layout(Object& root);
void Draw(DrawList& list);
void Reset();

}  // namespace Interface
}  // namespace engine
