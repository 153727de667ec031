#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The fields of a form, in order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    int status = 0;  ///< 0 when no reply came.
    std::string text;
    std::string error;  ///< Why it failed; empty for a status of 2xx.
};

/// A request under way. Copies share it, and it runs to its end even when nobody holds it any more.
///     const HttpRequest request = Http::Post(url, {{"name", name}}, 10);
///     co_await Until([&] { return request.Done(); });
class HttpRequest {
public:
    struct State;
    explicit HttpRequest(std::shared_ptr<State> state) : state(std::move(state)) {}

    bool Done() const;
    /// Done, with a status of 2xx.
    bool Ok() const;
    /// Empty until done.
    const HttpReply& Reply() const;
    const std::string& Text() const { return Reply().text; }
    const std::string& Error() const { return Reply().error; }

private:
    std::shared_ptr<State> state;
};

/// Requests run on a background thread and never block a frame. Certificates are verified, plain HTTP is refused
/// except to this machine, and redirections are not followed. Time-outs are in real seconds. Where libcurl is missing,
/// every request fails at once and no address is on this machine.
namespace Http {

inline constexpr float kDefaultTimeout = 30;
inline constexpr float kNoTimeout = 0;

HttpRequest Get(std::string_view url, float timeout = kDefaultTimeout);
HttpRequest Post(std::string_view url, const HttpForm& form, float timeout = kDefaultTimeout);
bool IsOnThisMachine(const std::string& url);

/// For tests: answers every request at once, in place of the network, until replaced by an empty function.
using FakeServer = std::function<HttpReply(const std::string& url, const HttpForm& form)>;
void SetFakeServer(FakeServer server);

}  // namespace Http

}  // namespace engine
