#pragma once

#include <filesystem>
#include <string_view>

/// A new, empty folder that is removed with everything in it when this goes out of scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file such as "Prefab/Rock.yaml" below it, making its folders.
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path;
};
