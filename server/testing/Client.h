#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace httplib {
class Client;
}

namespace server::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Posts forms to a game server as the game does. One connection, kept alive; not thread-safe.
class Client {
public:
    /// `url` ends in "PellwickService/".
    explicit Client(const std::string& url);
    ~Client();

    /// The reply's envelope; {"transport": why} when no reply came.
    nlohmann::json Post(const std::string& path, const Fields& fields);
    /// The text of a reply that is not an envelope; empty when no reply came.
    std::string PostText(const std::string& path, const Fields& fields);
    std::string Get(const std::string& pathAndQuery);
    /// Of the last reply; 0 when none came.
    int LastStatus() const { return lastStatus; }

private:
    std::unique_ptr<httplib::Client> http;
    std::string base;
    int lastStatus = 0;
    std::string lastError;
};

}  // namespace server::testing
