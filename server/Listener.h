#pragma once

#include <memory>
#include <string_view>
#include <thread>

#include "server/Service.h"

namespace server {

/// The HTTP or HTTPS server of one process. Connections wait in the system's poller, on a few threads of their own
/// (one for each core, within bounds), while they are idle or their request is still arriving; a request read whole is
/// answered on one of `Settings::threads` workers, which also do its database work, or, when its work hashes a
/// password, on a few threads of its own that refuse one more at once when they are full. A request's head must arrive
/// within `limits::kRequestHeadSeconds` and the whole request within `limits::kRequestSeconds` (of the connection's
/// accept for its first request, of its first byte for a later one), and a reply must be read within
/// `limits::kReplySeconds`; a body and a reply move at a least rate after a grace (`RateWatch`), and a kept-alive
/// connection waits `limits::kKeepAliveSeconds` for the next. One client address has only so many requests read or
/// worked on at once (a request over them waits a moment for one to end), a request framed two ways is refused, and
/// near the process's limit of open files the connections that would take longest to send what they owe are closed
/// first, then those idle longest (`ChooseToClose`), and a new one when none can go.
class Listener {
public:
    /// Throws std::runtime_error, with one line for the operator, when the settings cannot be served: plain HTTP on
    /// an address that is not this machine's loopback, a certificate or key that does not load, a port in use.
    Listener(Settings& settings, Service& service);
    ~Listener();

    /// The port that it listens on, also when the settings asked for any free one.
    int Port() const { return port; }
    /// Until `Stop` and the end of the requests under way, on this thread and a few of its own.
    void Run();
    /// `Run` on a thread of its own.
    void Start();
    /// From any thread: takes no more connections, answers the requests that have arrived, closes the idle connections
    /// and, after a short while, those whose request is still coming, and lets `Run` return once the requests under
    /// way are answered, within 10 s whatever the clients do.
    void Stop();

private:
    struct Serving;
    std::unique_ptr<Serving> serving;
    int port = 0;
    std::jthread thread;
};

bool IsLoopback(std::string_view address);

}  // namespace server
