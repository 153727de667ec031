#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

/// A real HTTP server on this machine that gives every POST the same reply, unless a path has its own.
class LoopbackServer {
public:
    struct Reply {
        std::string text;
        int status = 200;
        std::chrono::milliseconds delay{0};
    };
    struct Request {
        std::string path;
        std::map<std::string, std::string> form;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Ends in "PellwickService/".
    std::string Address() const;
    void ReplyWith(Reply reply);
    /// For the paths that end so, from now on.
    void ReplyTo(std::string pathEnd, Reply reply);
    int RequestCount() const;
    Request LastRequest() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
