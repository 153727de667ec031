#include "server/testing/Client.h"

#include <httplib.h>

namespace server::testing {

Client::Client(const std::string& url) {
    const size_t path = url.find('/', url.find("://") + 3);
    http = std::make_unique<httplib::Client>(url.substr(0, path));
    base = url.substr(path);
    http->set_read_timeout(60);
    http->set_keep_alive(true);
    // As libcurl does for the game.
    http->set_tcp_nodelay(true);
}

Client::~Client() = default;

std::string Client::PostText(const std::string& path, const Fields& fields) {
    httplib::Params params;
    for (const auto& [name, value] : fields) params.emplace(name, value);
    const auto reply = http->Post(base + path, params);
    lastStatus = reply ? reply->status : 0;
    lastError = reply ? "" : httplib::to_string(reply.error());
    return reply ? reply->body : "";
}

nlohmann::json Client::Post(const std::string& path, const Fields& fields) {
    const std::string text = PostText(path, fields);
    if (text.empty()) return {{"transport", lastError}};
    return nlohmann::json::parse(text);
}

std::string Client::Get(const std::string& pathAndQuery) {
    const auto reply = http->Get(base + pathAndQuery);
    lastStatus = reply ? reply->status : 0;
    return reply ? reply->body : "";
}

}  // namespace server::testing
