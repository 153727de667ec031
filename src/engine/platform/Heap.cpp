#include "engine/platform/Heap.h"

#include <chrono>

#include <malloc.h>

namespace engine::Heap {

void ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreed() {
    malloc_trim(0);
}

void ReturnFreedNowAndThen() {
    using Steady = std::chrono::steady_clock;
    static Steady::time_point last = Steady::now();
    const Steady::time_point now = Steady::now();
    if (now - last < std::chrono::seconds(1)) return;
    last = now;
    ReturnFreed();
}

}  // namespace engine::Heap
