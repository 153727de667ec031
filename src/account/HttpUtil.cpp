/*
 * Percent-encodes text, and fetches a page in a coroutine that hands its outcome to a callback.
 */
#include "account/HttpUtil.h"

#include <fmt/format.h>

#include "engine/platform/Http.h"

namespace HttpUtil {

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Read as unsigned, a byte above 127 still gives two digits: 0xC3 becomes "%c3".
    for (const unsigned char byte : text) encoded += fmt::format("%{:02x}", byte);
    return encoded;
}

engine::Sequence HttpGet(std::string url, std::function<void(std::optional<std::string>)> callback) {
    const engine::HttpRequest request = engine::Http::Get(url);
    co_await engine::Until([&] { return request.Done(); });
    callback(request.Ok() ? std::optional(request.Text()) : std::nullopt);
}

}  // namespace HttpUtil
