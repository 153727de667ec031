#pragma once

#include <functional>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/io_context.hpp>

#include "server/Http.h"
#include "server/MemoryBudget.h"
#include "server/PasswordPool.h"
#include "server/Service.h"
#include "server/WorkQueue.h"

namespace server {

/// Takes each request read whole to be answered: one whose work hashes a password to the few threads that hash
/// (`PasswordPool`), any other to the workers (`WorkQueue`). When they are full it is answered at once, with the
/// route's own "wait a moment" or "ServiceNotReady". On its thread the request first finds room in the memory budget
/// for its work, then for its reply, or is answered "ServiceNotReady"; so is one that waited too long for a worker.
class Dispatch {
public:
    /// Called once, on the connection's strand: the reply, and whether its connection may stay open after it.
    using Done = std::function<void(HttpReply reply, bool keepOpen)>;

    /// `io` runs the connections' strands, and does not end while a request is worked on.
    Dispatch(Service& service, MemoryBudget& budget, WorkQueue& work, PasswordPool& passwords,
             boost::asio::io_context& io)
        : service(service), budget(budget), work(work), passwords(passwords), io(io) {}

    /// On `strand`, the connection's. `held`, the connection's share of the budget, holds the request from now on
    /// and then its reply; `done` keeps it alive.
    void Send(HttpRequest request, MemoryBudget::Share& held, const boost::asio::any_io_executor& strand, Done done);

private:
    /// On a worker or a thread that hashes.
    void Answer(HttpRequest request, bool fresh, MemoryBudget::Share& held, const boost::asio::any_io_executor& strand,
                Done& done);

    Service& service;
    MemoryBudget& budget;
    WorkQueue& work;
    PasswordPool& passwords;
    boost::asio::io_context& io;
};

}  // namespace server
