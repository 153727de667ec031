#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// The threads that hash passwords, apart from the workers of every other request: a hash is slow on purpose, and a
/// flood of sign-ins must not hold up the players who only ask. It takes at most `threads` jobs at work and `waiting`
/// more, and refuses one over that at once, so that a sign-in in a crowd is told to wait a moment rather than time
/// out. Thread-safe; ending it finishes every job that it took.
class PasswordPool {
public:
    using Job = std::function<void()>;

    PasswordPool(int threads, int waiting);
    ~PasswordPool();
    PasswordPool(const PasswordPool&) = delete;

    /// Takes `job` to run on one of the threads, or leaves it as it was and returns false when the pool is full.
    bool TryPost(Job&& job);
    /// Runs what was taken, then ends the threads.
    void Join();

private:
    void Serve();

    const size_t most;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    size_t taken = 0;  ///< Waiting and at work.
    bool ending = false;
    std::vector<std::jthread> threads;
};

}  // namespace server
