/*
 * Hands a request to the workers or the hashing threads and brings its reply back to the
 * connection's strand. `Send` queues a closure and returns without waiting; the closure runs
 * `Answer` on the other thread, which posts `done`. The connection's share follows each stage: the
 * body, the work, then the reply.
 */
#include "server/Dispatch.h"

#include <algorithm>
#include <optional>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

namespace server {

void Dispatch::Send(HttpRequest request, MemoryBudget::Share& held, const boost::asio::any_io_executor& strand,
                    Done done) {
    held.Resize(request.body.size());
    // Asked while `request` still has its content, which the closure below moves away.
    std::optional<HttpReply> crowded = service.WhenHashersBusy(request);
    // `done` is copied, as a full queue still needs it here; the guard keeps `io` running until
    // the reply is posted.
    auto answer = [this, &held, request = std::move(request), strand, done, busy = boost::asio::make_work_guard(io)](
                      bool fresh) mutable { Answer(std::move(request), fresh, held, strand, done); };
    if (!crowded) {
        if (!work.Post(std::move(answer))) done(Service::NotReady(), false);
        return;
    }
    PasswordPool::Job hashing = [answer = std::move(answer)]() mutable { answer(true); };
    if (!passwords.TryPost(std::move(hashing))) done(std::move(*crowded), true);
}

/// Room for the work is never more than a large share may be, so that it can be found.
void Dispatch::Answer(HttpRequest request, bool fresh, MemoryBudget::Share& held,
                      const boost::asio::any_io_executor& strand, Done& done) {
    const size_t largest = static_cast<size_t>(MemoryBudget::kLargeShares * static_cast<double>(budget.Total()));
    fresh = fresh && held.Resize(std::max(held.Held(), std::min(Service::WorkRoom(request), largest)));
    HttpReply reply = fresh ? service.Answer(request) : Service::NotReady();
    // The request is let go of before the share goes over to the reply's size.
    request = {};
    const bool fits = held.Resize(reply.body.size());
    if (!fits) reply = Service::NotReady();
    boost::asio::post(strand, [done = std::move(done), reply = std::move(reply), kept = fresh && fits]() mutable {
        done(std::move(reply), kept);
    });
}

}  // namespace server
