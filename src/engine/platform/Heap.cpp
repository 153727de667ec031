/*
 * Wraps two glibc allocator controls, and a static sum of frame times spaces the regular trimming.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

namespace engine::Heap {

void ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreed() {
    malloc_trim(0);
}

void ReturnFreedNowAndThen(float frameSeconds) {
    static float sinceLast = 0;
    if ((sinceLast += frameSeconds) < 1) return;
    sinceLast = 0;
    ReturnFreed();
}

}  // namespace engine::Heap
