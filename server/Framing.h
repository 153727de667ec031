#pragma once

#include <cstddef>
#include <string_view>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>

/// What the HTTP library reads past in a request's head, and a proxy in front may read another way, so that a request
/// written in another's body would run as one of its own: a request framed by its length and by a transfer coding at
/// once, a coding that is not just "chunked", a header folded over two lines, and HTTP/1.1 without one Host. Such a
/// request is refused, and its connection closed.
namespace server {

/// A connection's read buffer, which also looks at each request's head, as its bytes come, for a folded line.
class HeadBuffer : public boost::beast::flat_buffer {
public:
    /// Watches the head that begins at the first byte that the buffer holds now.
    void WatchHead();
    /// As the buffer's own, and looks at the new bytes until the watched head has ended.
    void commit(std::size_t count);
    bool Folded() const { return folded; }

private:
    void Look(std::string_view bytes);

    bool watching = false;
    bool folded = false;
    bool sawLine = false;       ///< The request line has come, so that an empty line ends the head.
    std::size_t lineBytes = 0;  ///< Of the line so far, its CR left out.
};

/// False for a head that the listener must refuse, but for a folded line, which only the buffer sees.
bool FramedSoundly(const boost::beast::http::request_header<>& head);

}  // namespace server
