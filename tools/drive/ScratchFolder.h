/*
 * Owns one temporary folder from construction, which creates it under a unique name, to
 * destruction, which removes it with its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "drive/Script.h"

namespace drive {

/// A new, empty folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "velunder-XXXXXX") {
        // mkdtemp writes the unique name over the X's in `path`.
        if (!mkdtemp(path.data())) throw Failure("cannot create " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path Path() const { return path; }

private:
    std::string path;
};

}  // namespace drive
