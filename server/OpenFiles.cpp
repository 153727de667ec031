/*
 * Answers from a recent count of the process's descriptors, corrected by how far the number of
 * connections has moved since.
 */
#include "server/OpenFiles.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace server {
namespace {

int CountDescriptors() {
    std::error_code error;
    std::filesystem::directory_iterator all("/proc/self/fd", error);
    if (error) return 0;
    // The walk's own descriptor is among them.
    return static_cast<int>(std::distance(all, std::filesystem::directory_iterator())) - 1;
}

}  // namespace

int OpenFiles::Left(Clock::time_point now) {
    if (!everCounted || now - countedAt >= kRecount) {
        connectionsWhenCounted = connections;
        counted = CountDescriptors();
        countedAt = now;
        everCounted = true;
    }
    // With a limit of 1000, 200 counted at 50 connections and 60 connections now, 1000 - (200 + 60
    // - 50) leaves 790.
    return limit - (counted + connections - connectionsWhenCounted);
}

}  // namespace server
