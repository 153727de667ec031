/*
 * Answers POST requests on a loopback port from a thread of its own and records them for the test
 * to read. Test and handler share State, whose mutex guards the replies and the request list; a
 * reply stays in force until another replaces it.
 */
#include "account/LoopbackServer.h"

#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    Reply reply;
    std::map<std::string, Reply> byPath;
    std::vector<Request> requests;
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    state->server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state->mutex);
        // Recorded before the delay, so a test can see a request whose answer is still pending.
        state->requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        Reply reply = state->reply;
        // Ends are tried in the map's sorted order, and the last match wins.
        for (const auto& [end, own] : state->byPath)
            if (request.path.ends_with(end)) reply = own;
        // Unlocked before the sleep, or a delayed reply would block the test's own calls.
        lock.unlock();
        std::this_thread::sleep_for(reply.delay);
        response.status = reply.status;
        response.set_content(reply.text, "text/plain");
    });
    // A connection kept alive would hold up the server's end.
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes listen_after_bind return; without it the join would wait forever.
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state->port) + "/PellwickService/";
}

void LoopbackServer::ReplyWith(Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->reply = std::move(reply);
}

void LoopbackServer::ReplyTo(std::string pathEnd, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->byPath[std::move(pathEnd)] = std::move(reply);
}

int LoopbackServer::RequestCount() const {
    const std::scoped_lock lock(state->mutex);
    return static_cast<int>(state->requests.size());
}

LoopbackServer::Request LoopbackServer::LastRequest() const {
    const std::scoped_lock lock(state->mutex);
    // With no request yet, the index wraps round and `at` throws.
    return state->requests.at(state->requests.size() - 1);
}
