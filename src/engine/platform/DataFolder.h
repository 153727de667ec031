#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The folder of the user's saves and settings, held against other running copies for as long as this lives.
class DataFolder {
public:
    /// `name` under $XDG_DATA_HOME or ~/.local/share.
    static std::filesystem::path Default(std::string_view name);

    /// Creates the folder if need be. Throws std::runtime_error, with one line for the user, when it cannot be
    /// written to or another copy is using it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Drawn at random once for this folder, so it says nothing about the machine.
    const std::string& DeviceId() const { return deviceId; }

private:
    std::filesystem::path path;
    std::string deviceId;
    int lock = -1;
};

}  // namespace engine
