#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Fills the Settings from lines of `name = value`. A missing file is written with every setting empty and explained.
/// Read leniently, as people edit it by hand: a byte-order mark and Windows line ends are fine, and a line that is
/// not a known setting is ignored. Answers the lines ignored.
struct IgnoredSetting {
    int line = 0;
    std::string why;
};
std::vector<IgnoredSetting> LoadSettingsFile(const std::filesystem::path& file);

/// Empty means no server.
void SetServerAddress(std::string_view address);
