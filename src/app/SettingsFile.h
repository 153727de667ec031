#pragma once

#include <filesystem>
#include <string_view>

/// Fills the Settings from lines of `name = value`. A missing file is written with every setting empty and explained.
/// Throws std::runtime_error, with the file and line, for a line that is not a setting.
void LoadSettingsFile(const std::filesystem::path& file);

/// Empty means no server.
void SetServerAddress(std::string_view address);
