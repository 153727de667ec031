/*
 * Finds heads whose framing could be read in two ways. `HeadBuffer` scans the raw bytes, keeping
 * its place in the line from one read to the next, and `FramedSoundly` judges the parsed fields.
 * The scan stops where a head ends, so `WatchHead` must be called again for each request.
 */
#include "server/Framing.h"

#include <boost/beast/core/string.hpp>

#include "engine/Strings.h"

namespace server {

namespace http = boost::beast::http;

void HeadBuffer::WatchHead() {
    watching = true;
    folded = sawLine = false;
    lineBytes = 0;
    const auto held = data();
    Look({static_cast<const char*>(held.data()), held.size()});
}

void HeadBuffer::commit(std::size_t count) {
    boost::beast::flat_buffer::commit(count);
    if (!watching) return;
    const auto held = data();
    Look({static_cast<const char*>(held.data()) + held.size() - count, count});
}

void HeadBuffer::Look(std::string_view bytes) {
    for (const char byte : bytes) {
        if (!watching) return;
        if (byte == '\r') continue;
        if (byte == '\n') {
            // An empty line ends the head; one before the request line does not.
            if (lineBytes == 0 && sawLine) watching = false;
            sawLine = sawLine || lineBytes > 0;
            lineBytes = 0;
            continue;
        }
        // In "A: b\r\n c" the space comes with `lineBytes` at 0 and so marks a fold; one before
        // the request line does not.
        if (lineBytes == 0 && sawLine && (byte == ' ' || byte == '\t')) folded = true;
        ++lineBytes;
    }
}

bool FramedSoundly(const http::request_header<>& head) {
    const size_t codings = head.count(http::field::transfer_encoding);
    if (codings > 1) return false;
    // A coding must stand alone: a Content-Length beside it, or "gzip, chunked", is refused.
    if (codings == 1 && (head.count(http::field::content_length) > 0 ||
                         !boost::beast::iequals(engine::Trim(head[http::field::transfer_encoding]), "chunked"))) {
        return false;
    }
    return head.version() < 11 || head.count(http::field::host) == 1;
}

}  // namespace server
