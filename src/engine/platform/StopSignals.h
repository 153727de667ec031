#pragma once

#include <functional>

/// SIGTERM and SIGINT, as a system that shuts down or Ctrl+C in a terminal sends them. The windowing library would
/// make them a press of the window's close button, which in a level only asks the player, so that a game told to end
/// went on for good. They are heard at the start of a frame instead, where the game may still keep what it can.
namespace engine::StopSignals {

/// Leaves both to the system's default, which ends the program at once, until `Catch`. Before the window opens.
void LeaveToSystem();
/// From now on each of them only notes that it came, and the frames hear it. Until the program ends: a signal that
/// comes as the program closes, while a save is being written, is ignored rather than cutting the write short.
void Catch();
/// What hearing one does. Unless `keepsFirst` says true the game ends at once; when it does, it keeps what it may and
/// then ends itself, within a few seconds.
void OnStop(std::function<bool()> keepsFirst);
/// For the Engine, at the start of a frame: true when a signal came and the game is to end now.
bool EndsNow();
void Reset();

}  // namespace engine::StopSignals
