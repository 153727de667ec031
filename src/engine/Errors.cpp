#include "engine/Errors.h"

#include <mutex>

#include <fmt/format.h>

namespace engine::Errors {
namespace {

std::mutex mutex;
int count = 0;
std::string last;

}  // namespace

void Report(std::string_view where, std::string_view what) {
    const std::lock_guard lock(mutex);
    ++count;
    std::string line = fmt::format("{}: {}", where, what);
    // A fault in a step would otherwise print fifty times a second.
    if (line != last) fmt::print(stderr, "{}\n", line);
    last = std::move(line);
}

int Count() {
    const std::lock_guard lock(mutex);
    return count;
}

const std::string& Last() {
    return last;
}

void Clear() {
    const std::lock_guard lock(mutex);
    count = 0;
    last.clear();
}

}  // namespace engine::Errors
