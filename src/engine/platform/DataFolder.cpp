/*
 * Finds, creates and locks the folder, then reads or draws the device's id in it. The constructor
 * goes in that order, so the id file is touched only under the lock, and the open descriptor holds
 * the lock until destruction.
 */
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDeviceIdLength = 32;

std::runtime_error Unwritable(const fs::path& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason));
}

void Create(const fs::path& folder) {
    std::error_code error;
    // True only if the folder was created just now, so the permissions of an existing one are left
    // as they are.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw Unwritable(folder, error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, std::strerror(errno));
}

/// The system lets go of the lock when the process ends, however it ends.
int Lock(const fs::path& folder) {
    const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw Unwritable(folder, std::strerror(errno));
    // Only a lock held elsewhere stops the start; any other failure, as on a file system without
    // locks, is let pass.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(file);
        throw std::runtime_error(fmt::format("Another running copy is using the data folder {}", folder.string()));
    }
    return file;
}

std::string LoadOrDrawDeviceId(const fs::path& folder) {
    const fs::path file = folder / "device-id";
    std::string id;
    std::ifstream(file) >> id;
    // A missing file leaves the id empty, so it is drawn anew, as is one of the wrong length.
    if (id.size() == kDeviceIdLength) return id;

    id.clear();
    // Each draw gives eight hexadecimal digits, so four draws fill the 32.
    std::random_device random;
    while (id.size() < kDeviceIdLength) id += fmt::format("{:08x}", random());
    if (!(std::ofstream(file) << id << std::endl)) throw Unwritable(folder, std::strerror(errno));
    return id;
}

}  // namespace

fs::path DataFolder::Default(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

DataFolder::DataFolder(const fs::path& folder) : path(fs::absolute(folder)) {
    Create(path);
    lock = Lock(path);
    try {
        deviceId = LoadOrDrawDeviceId(path);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw.
        close(lock);
        throw;
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

}  // namespace engine
