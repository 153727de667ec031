#pragma once

#include <memory>
#include <thread>

#include "server/Service.h"

namespace server {

/// The HTTP or HTTPS server of one process, with a thread for each connection that it serves at once. One client
/// address holds only a share of the threads, and a request's head and each read of its body have deadlines
/// (`limits::kRequestHeadSeconds`, `limits::kBodyReadSeconds`).
class Listener {
public:
    /// Throws std::runtime_error, with one line for the operator, when the settings cannot be served: plain HTTP on
    /// an address that is not this machine's loopback, a certificate or key that does not load, a port in use.
    Listener(Settings& settings, Service& service);
    ~Listener();

    /// The port that it listens on, also when the settings asked for any free one.
    int Port() const { return port; }
    /// Until `Stop`, on this thread or on one of its own.
    void Run();
    void Start();
    void Stop();

private:
    std::unique_ptr<httplib::Server> http;
    int port = 0;
    std::jthread thread;
};

bool IsLoopback(std::string_view address);

}  // namespace server
