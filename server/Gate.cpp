/*
 * Counts the open requests of each share and queues those over it. `Enter` admits, queues or
 * refuses; a queued waiter is settled by `Leave`, which hands it a place, or by its timer through
 * `GiveUp`. Whichever takes it out of the queue under the mutex makes the one call to `admit`.
 * Requests wait only while `open` equals `most`, and each one let in needs one `Leave`.
 */
#include "server/Gate.h"

#include <algorithm>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace server {

namespace asio = boost::asio;

struct Gate::Waiter {
    Waiter(const asio::any_io_executor& executor, Admit admit)
        : executor(executor), timer(executor), admit(std::move(admit)) {}

    asio::any_io_executor executor;
    asio::steady_timer timer;
    Admit admit;
};

namespace {

// Posts even when the answer is known at once, so `admit` does not run inside the call to `Enter`
// or `Leave`.
void Tell(const asio::any_io_executor& executor, Gate::Admit admit, bool entered) {
    asio::post(executor, [admit = std::move(admit), entered] { admit(entered); });
}

}  // namespace

// At least one, since with 0 every request would be refused.
Gate::Gate(int most, std::chrono::steady_clock::duration patience) : most(std::max(most, 1)), patience(patience) {}

Gate::~Gate() {
    // A waiter's timer ends with the gate; its handler then finds it gone and tells nothing.
    const std::scoped_lock lock(mutex);
    for (auto& [name, share] : shares) {
        for (const auto& waiter : share.waiting) waiter->timer.cancel();
    }
}

void Gate::Enter(const std::string& address, const asio::any_io_executor& executor, Admit admit) {
    const std::string name = ShareOf(address);
    std::unique_lock lock(mutex);
    Share& share = shares[name];
    if (share.open < most) {
        ++share.open;
        lock.unlock();
        return Tell(executor, std::move(admit), true);
    }
    // With `most` at 4, four are in, four wait and a ninth is refused at once.
    if (share.waiting.size() >= static_cast<size_t>(most)) {
        lock.unlock();
        return Tell(executor, std::move(admit), false);
    }
    auto waiter = std::make_shared<Waiter>(executor, std::move(admit));
    share.waiting.push_back(waiter);
    waiter->timer.expires_after(patience);
    // A cancelled timer comes here too, so the error is not looked at; the queue decides.
    waiter->timer.async_wait([this, name, weak = std::weak_ptr(waiter)](const boost::system::error_code&) {
        if (auto waiter = weak.lock()) GiveUp(name, waiter);
    });
}

void Gate::GiveUp(const std::string& name, const std::shared_ptr<Waiter>& waiter) {
    {
        const std::scoped_lock lock(mutex);
        const auto share = shares.find(name);
        if (share == shares.end()) return;
        auto& waiting = share->second.waiting;
        // One that a leaving request let in is no longer in the queue.
        const auto found = std::ranges::find(waiting, waiter);
        if (found == waiting.end()) return;
        waiting.erase(found);
    }
    Tell(waiter->executor, std::move(waiter->admit), false);
}

void Gate::Leave(const std::string& address) {
    const std::string name = ShareOf(address);
    std::shared_ptr<Waiter> next;
    {
        const std::scoped_lock lock(mutex);
        const auto found = shares.find(name);
        if (found == shares.end()) return;
        Share& share = found->second;
        if (share.waiting.empty()) {
            // A share with nothing open or waiting keeps no entry, so the map does not grow with
            // every address seen.
            if (--share.open <= 0) shares.erase(found);
            return;
        }
        // `open` stays as it is: the place passes straight on, and no newcomer can take it first.
        next = std::move(share.waiting.front());
        share.waiting.pop_front();
    }
    next->timer.cancel();
    Tell(next->executor, std::move(next->admit), true);
}

std::string Gate::ShareOf(const std::string& address) {
    boost::system::error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address, error);
    if (error || !parsed.is_v6()) return address;
    const asio::ip::address_v6 v6 = parsed.to_v6();
    // Must come before the cut to 64 bits: mapped IPv4 addresses have the same first eight bytes
    // and would all fall into one share.
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace server
