/*
 * Queues jobs under one mutex for a fixed set of threads, and bounds them by `taken`, which counts
 * a job from `TryPost` until it has run.
 */
#include "server/PasswordPool.h"

#include <algorithm>

namespace server {

PasswordPool::PasswordPool(int threads, int waiting)
    : most(static_cast<size_t>(std::max(threads, 1) + std::max(waiting, 0))) {
    for (int i = 0; i < std::max(threads, 1); ++i) this->threads.emplace_back([this] { Serve(); });
}

PasswordPool::~PasswordPool() {
    Join();
}

bool PasswordPool::TryPost(Job&& job) {
    {
        const std::scoped_lock lock(mutex);
        // Two threads and three waiting make `most` 5, so a sixth job is refused until one has
        // finished.
        if (ending || taken >= most) return false;
        ++taken;
        queue.push_back(std::move(job));
    }
    wake.notify_one();
    return true;
}

void PasswordPool::Join() {
    {
        const std::scoped_lock lock(mutex);
        ending = true;
    }
    wake.notify_all();
    // Destroying a `jthread` joins it, so this returns once the queue is drained.
    threads.clear();
}

void PasswordPool::Serve() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return ending || !queue.empty(); });
            // Awake with an empty queue means `ending`; jobs still queued are run first.
            if (queue.empty()) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job();
        const std::scoped_lock lock(mutex);
        --taken;
    }
}

}  // namespace server
