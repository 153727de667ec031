#include "engine/platform/Heap.h"

#include <malloc.h>

namespace engine::Heap {

void ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreed() {
    malloc_trim(0);
}

}  // namespace engine::Heap
