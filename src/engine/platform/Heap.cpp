#include "engine/platform/Heap.h"

#include <malloc.h>

namespace engine::Heap {

void ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace engine::Heap
