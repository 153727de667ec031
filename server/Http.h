#pragma once

#include <string>
#include <utility>
#include <vector>

namespace server {

/// One request as the listener read it, whole. No HTTP library shows through here: the routes neither know nor care
/// how connections are served.
struct HttpRequest {
    std::string method;   ///< "GET", "POST".
    std::string path;     ///< As sent, without the query.
    std::string query;    ///< What follows the "?", as sent.
    std::string body;     ///< At most `kMaxBody`.
    std::string address;  ///< The client's, for rate limits.
};

/// What the service answers to one request.
struct HttpReply {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  ///< Beside the content's type and length.
};

}  // namespace server
