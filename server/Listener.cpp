#include "server/Listener.h"

#include <stdexcept>

#include <httplib.h>

namespace server {

bool IsLoopback(std::string_view address) {
    return address == "localhost" || address == "::1" || address.starts_with("127.");
}

Listener::Listener(Settings& settings, Service& service) {
    if (settings.ServesHttps()) {
        const char* clientCa = settings.clientCaFile.empty() ? nullptr : settings.clientCaFile.c_str();
        http = std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.privateKeyFile.c_str(),
                                                    clientCa);
        if (!http->is_valid()) {
            throw std::runtime_error("The certificate, its key or the client authority does not load");
        }
    } else if (!IsLoopback(settings.address)) {
        throw std::runtime_error("Plain HTTP is served on a loopback address only; give a certificate and key");
    } else {
        http = std::make_unique<httplib::Server>();
    }
    const int threads = settings.threads;
    http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // A reply's header and body are written apart; waiting to join them would cost each request tens of
    // milliseconds.
    http->set_tcp_nodelay(true);
    service.Serve(*http);

    socket_t listening = INVALID_SOCKET;
    http->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    port = settings.port == 0 ? http->bind_to_any_port(settings.address)
                              : (http->bind_to_port(settings.address, settings.port) ? settings.port : -1);
    if (port <= 0) {
        throw std::runtime_error("Cannot listen on " + settings.address + ":" + std::to_string(settings.port));
    }
    // The library queues only five connections that are not yet taken, and a crowd of players who connect at once
    // would wait a second each for their next try.
    ::listen(listening, SOMAXCONN);
    http->set_socket_options(httplib::default_socket_options);
    if (settings.publicUrl.empty()) {
        settings.publicUrl = std::string(settings.ServesHttps() ? "https" : "http") + "://" + settings.address + ":" +
                             std::to_string(port) + "/PellwickService/";
    }
}

Listener::~Listener() {
    Stop();
}

void Listener::Run() {
    http->listen_after_bind();
}

void Listener::Start() {
    thread = std::jthread([this] { Run(); });
    while (!http->is_running()) std::this_thread::yield();
}

void Listener::Stop() {
    http->stop();
    if (thread.joinable()) thread.join();
}

}  // namespace server
