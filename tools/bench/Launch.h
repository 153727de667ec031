#pragma once

#include <filesystem>

#include "bench/Child.h"

namespace bench {

/// Starts the game in a window as the program does, and notes when its first frame and its title screen are shown.
Figures MeasureLaunch(const std::filesystem::path& dataFolder);

}  // namespace bench
