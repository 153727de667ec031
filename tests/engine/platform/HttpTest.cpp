/*
 * Plays both ends of an HTTP exchange on one thread: a loopback socket acts as the server, and the
 * requests under test are the clients. A test starts a request, lets Serve accept, read and answer
 * it, then waits in Await before it looks at the result. This order works only because starting a
 * request does not wait for its reply.
 */
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Http.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// A port on this machine, answered by hand on the test's own thread.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        // The port stays zero, so the system picks a free one; getsockname then writes the chosen
        // number back into `address` for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener, 1), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
    }

    ~HttpTest() override { close(listener); }

    /// Reads one request up to `end`, answers it and gives it back.
    std::string Serve(std::string_view end, std::string_view status, std::string_view body) const {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        // One byte at a time, to stop right at `end`: the client keeps the connection open for its
        // reply, so reading on would block.
        for (char c; !request.ends_with(end) && read(connection, &c, 1) == 1;) request += c;
        const std::string reply =
            fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        EXPECT_EQ(write(connection, reply.data(), reply.size()), std::ssize(reply));
        close(connection);
        return request;
    }

    static void Await(const HttpRequest& request) {
        while (!request.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST_F(HttpTest, PostsAnEscapedFormWithoutWaitingForTheReply) {
    const HttpRequest request = Http::Post(url, {{"name", "a&b=木"}, {"empty", ""}, {"last", "end"}});
    EXPECT_FALSE(request.Done());
    // The body follows the blank line, so Serve has to read up to the last field. Within a value &
    // and = are escaped, and 木 becomes its three UTF-8 bytes, E6 9C A8.
    EXPECT_THAT(Serve("last=end", "200 OK", "hello"), HasSubstr("\r\n\r\nname=a%26b%3D%E6%9C%A8&empty=&last=end"));
    Await(request);
    EXPECT_TRUE(request.Ok());
    EXPECT_EQ(request.Text(), "hello");
}

TEST_F(HttpTest, ARequestThatNobodyHoldsIsStillSent) {
    Http::Get(url);
    EXPECT_THAT(Serve("\r\n\r\n", "200 OK", ""), testing::StartsWith("GET /path "));
}

TEST_F(HttpTest, AnErrorStatusAndSilenceAreFailures) {
    const HttpRequest refused = Http::Get(url);
    Serve("\r\n\r\n", "500 Oops", "sorry");
    // Never accepted: the listener's backlog lets it connect, and it then waits until its 0.05
    // seconds are over.
    const HttpRequest ignored = Http::Get(url, 0.05f);
    Await(refused);
    Await(ignored);
    EXPECT_FALSE(refused.Ok() || ignored.Ok());
    EXPECT_EQ(refused.Reply().status, 500);
    EXPECT_THAT(ignored.Error(), HasSubstr("Timeout"));
}

TEST(Http, PlainTextNeverLeavesThisMachine) {
    // A host that only begins with a local address, or has a local name before the @, is another
    // machine.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://localhost@example.org/",
                            "file:///etc/passwd", "example.org", ""}) {
        EXPECT_THAT(Http::Get(url).Error(), HasSubstr("Only https")) << url;
    }
}

}  // namespace
}  // namespace engine
