#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <iostream>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace server {

/// The workers of one listener, and the requests read whole that wait for them. At most `most` wait at once, and a
/// request that waited longer than `longest` is handed to its work as stale, to be answered without being worked on:
/// its client has given up. What a work throws ends that work alone, never the process.
class WorkQueue {
public:
    using Steady = std::chrono::steady_clock;

    WorkQueue(int workers, size_t most, Steady::duration longest)
        : pool(static_cast<size_t>(std::max(workers, 1))), most(most), longest(longest) {}

    /// Runs `work(bool fresh)` on a worker; false, running nothing, when `most` wait already.
    template <class Work>
    bool Post(Work work) {
        if (waiting.fetch_add(1) >= most) {
            --waiting;
            return false;
        }
        boost::asio::post(pool, [this, work = std::move(work), queued = Steady::now()]() mutable {
            --waiting;
            try {
                work(Steady::now() - queued <= longest);
            } catch (const std::exception& error) {
                std::clog << "worker: " << error.what() << '\n';
            } catch (...) {
                std::clog << "worker: unknown exception\n";
            }
        });
        return true;
    }
    size_t Waiting() const { return waiting; }
    /// Once no more work comes: waits for the work under way and waiting.
    void Join() { pool.join(); }

private:
    boost::asio::thread_pool pool;
    const size_t most;
    const Steady::duration longest;
    std::atomic<size_t> waiting = 0;
};

}  // namespace server
