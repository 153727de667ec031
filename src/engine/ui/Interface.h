#pragma once

#include "engine/input/Input.h"

namespace engine {

class DrawList;
class Object;

/// All running canvases together, as the Engine and the tools see them.
namespace Interface {

/// True when the interface took the event.
bool Handle(const InputEvent& event);
/// A step back, as a click in the middle of the frontmost button that cancels, where that click would reach it. False
/// when none can be reached. The caller decides which key steps back, since a phone's back key may do otherwise.
bool Cancel();
/// Ends the presses whose handlers were hidden or are about to be destroyed, while those can still be told.
void ReleaseLostPointers();
void Layout();
/// Settles one subtree now, for code that cannot wait for the end of the frame to read its sizes.
void Layout(Object& root);
void Draw(DrawList& list);
/// Has the pictures of the images under it, shown or not, made in the background at the sizes that they would be shown
/// at now, for a board or list that a player is about to open; but for a sprite that they show at several sizes.
void Preload(Object& root);
void Reset();

}  // namespace Interface
}  // namespace engine
