#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/asio/any_io_executor.hpp>

namespace server {

/// The share of one client address: how many of its requests are read or worked on at once. An IPv6 address shares
/// with the rest of its /64, which is what one household or one machine is given. A request over the share waits a
/// short while, holding no thread, for one of its share's to end, so that a household whose players back up at once
/// loses none of their records; it is refused once that while has passed, or at once when as many wait already as
/// the share lets in. Thread-safe.
class Gate {
public:
    /// Called once: true when the request is let in, false when it is refused.
    using Admit = std::function<void(bool entered)>;

    Gate(int most, std::chrono::steady_clock::duration patience);
    Gate(const Gate&) = delete;
    ~Gate();

    /// Calls `admit` on `executor` as soon as the request of `address` is let in or refused.
    void Enter(const std::string& address, const boost::asio::any_io_executor& executor, Admit admit);
    /// One request of `address` that was let in has ended; the first that waits takes its place.
    void Leave(const std::string& address);

    /// The address for itself, an IPv6 one as its /64.
    static std::string ShareOf(const std::string& address);

private:
    struct Waiter;
    struct Share {
        int open = 0;
        std::deque<std::shared_ptr<Waiter>> waiting;
    };
    void GiveUp(const std::string& share, const std::shared_ptr<Waiter>& waiter);

    const int most;
    const std::chrono::steady_clock::duration patience;
    std::mutex mutex;
    std::unordered_map<std::string, Share> shares;
};

}  // namespace server
