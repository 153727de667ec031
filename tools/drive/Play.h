#pragma once

#include <filesystem>

#include "drive/Driver.h"

namespace drive {

/// Plays a script, each stretch between two `restart` lines in a process of its own, so call it before any thread is
/// started. Without a data folder in the options it uses a fresh one. False, after a message with the script's line,
/// if the play failed or the game crashed; throws Failure for a script that cannot be read.
bool Play(const std::filesystem::path& script, Options options);

}  // namespace drive
