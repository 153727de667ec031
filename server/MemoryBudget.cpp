/*
 * Counts the bytes held by all shares against one total. Share::Resize asks Change, which checks
 * and books under one lock, and records the new size only on success. So `used` stays the sum of
 * what the shares hold.
 */
#include "server/MemoryBudget.h"

#include "engine/platform/Heap.h"

namespace server {

MemoryBudget::MemoryBudget(size_t totalBytes, std::function<void()> giveBack)
    : total(totalBytes), giveBack(std::move(giveBack)) {}

size_t MemoryBudget::Used() const {
    const std::scoped_lock lock(mutex);
    return used;
}

void MemoryBudget::ReturnFreedMemory() {
    engine::Heap::ReturnFreed();
}

bool MemoryBudget::Change(size_t from, size_t to) {
    bool quietAgain = false;
    {
        const std::scoped_lock lock(mutex);
        // Only growth can be refused, so the Resize(0) of a destructor always succeeds.
        if (to > from) {
            const double most = to > kSmallShare ? kLargeShares * static_cast<double>(total) : total;
            if (static_cast<double>(used - from + to) > most) return false;
        }
        used = used - from + to;
        const double share = static_cast<double>(used) / static_cast<double>(total);
        if (share > kBurst) burst = true;
        // With a total of 256 MB, use above 32 MB sets the burst, and only a fall to 8 MB ends it.
        if (burst && share <= kQuiet) {
            burst = false;
            quietAgain = true;
        }
    }
    // Outside the lock: it walks the whole heap.
    if (quietAgain) giveBack();
    return true;
}

bool MemoryBudget::Share::Resize(size_t bytes) {
    if (bytes == held) return true;
    if (!budget.Change(held, bytes)) return false;
    held = bytes;
    return true;
}

}  // namespace server
