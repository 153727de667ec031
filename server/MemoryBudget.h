#pragma once

#include <cstddef>
#include <functional>
#include <mutex>

namespace server {

/// What the requests and replies of one process hold in memory, against one total (`Settings::memoryBudgetMb`): each
/// connection holds a `Share` of it for the request that it reads, or that waits or is worked on, and for the reply
/// that it writes. A share that would not fit is refused, and its connection answers "ServiceNotReady". A share larger
/// than `kSmallShare` fits only within `kLargeShares` of the total, so that a crowd of large bodies leaves the rest to
/// the small requests and replies of ordinary play. Once use that rose past a burst falls back to quiet, the heap gives
/// the system back what it freed. From any thread.
class MemoryBudget {
public:
    static constexpr size_t kSmallShare = 256 << 10;
    static constexpr double kLargeShares = 0.75;
    /// Fractions of the total.
    static constexpr double kBurst = 1.0 / 8, kQuiet = 1.0 / 32;

    /// `giveBack` returns the heap's free memory to the system; tests count its calls.
    explicit MemoryBudget(size_t totalBytes, std::function<void()> giveBack = ReturnFreedMemory);
    MemoryBudget(const MemoryBudget&) = delete;

    size_t Used() const;
    size_t Total() const { return total; }

    class Share {
    public:
        explicit Share(MemoryBudget& budget) : budget(budget) {}
        ~Share() { Resize(0); }
        Share(const Share&) = delete;

        /// Holds `bytes` in all from now on; false, holding what it held, when more would not fit.
        bool Resize(size_t bytes);
        size_t Held() const { return held; }

    private:
        MemoryBudget& budget;
        size_t held = 0;
    };

private:
    static void ReturnFreedMemory();
    bool Change(size_t from, size_t to);

    const size_t total;
    const std::function<void()> giveBack;
    mutable std::mutex mutex;
    size_t used = 0;
    bool burst = false;  ///< Use rose past the burst since the heap last gave back.
};

}  // namespace server
