#pragma once

#include <functional>
#include <string>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine {

/// Letters by their place on the keyboard. Escape is also a phone's back key. F11 and Alt+Enter also switch the window
/// to the full screen and back, and Alt+Enter is then no Enter.
NAMED_ENUM(Key, W, A, S, D, Up, Down, Left, Right, Escape, Enter, Tab, Space, Backspace, Delete, Home, End, E, F11);

/// What the window, or a script in its place, reports. Points are in canvas units.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition, FocusGained };

    Type type;
    int pointer = 0;  ///< The mouse is 0; each finger has the lowest number above that is free.
    Vec2 position{0};
    float wheel = 0;
    Key key{};
    std::string text;
};

/// The input of this frame. "Pressed" and "released" hold for exactly one frame.
namespace Input {

bool IsKeyDown(Key key);
bool WasKeyPressed(Key key);
/// WASD and the arrows: x to the right and y up, each -1, 0 or 1. Zero while a text field has the keyboard.
Vec2 MoveAxes();

/// The world's pointer: the latest press that the interface did not take, so it works beside a thumb on the stick.
bool WasPointerPressed();
bool IsPointerDown();
bool WasPointerReleased();
Vec2 PointerPosition();
/// A press anywhere, on the interface too.
bool WasAnyPointerPressed();
/// The window came back to the front.
bool WasFocusGained();

/// Queues an event for the next frame.
void Send(InputEvent event);

/// What closing the window does. Unless `asksFirst` says true, the game ends at once; when it does, it has asked the
/// player, and calls Quit itself if he chooses to leave.
void OnClose(std::function<bool()> asksFirst);
/// As the window's close button does: false when the game is to end now.
bool AskToClose();

// For the Engine.
/// Queues the window's events; false once it was closed and nobody asked the player first.
bool PollWindow();
/// Hands the queue to the interface, and what that leaves to the functions above.
void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace engine
