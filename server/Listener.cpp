#include "server/Listener.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Strings.h"
#include "server/Limits.h"
#include "server/Service.h"

namespace server {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How often a wait looks whether the server is stopping.
constexpr auto kStopLook = 100ms;
/// A request head ends with an empty line.
constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// The numeric address of a socket's peer, or of its own end.
std::pair<std::string, int> AddressOf(socket_t socket, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char text[INET6_ADDRSTRLEN] = {};
    if (got != 0) return {"", 0};
    if (address.ss_family == AF_INET6) {
        const auto& six = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &six.sin6_addr, text, sizeof text);
        return {text, ntohs(six.sin6_port)};
    }
    const auto& four = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &four.sin_addr, text, sizeof text);
    return {text, ntohs(four.sin_port)};
}

/// Counts the connections of each address that are being served, and turns away one over the share.
class Gate {
public:
    explicit Gate(int most) : most(most) {}

    bool Enter(const std::string& address) {
        const std::scoped_lock lock(mutex);
        int& open = counts[address];
        if (open >= most) return false;
        ++open;
        return true;
    }
    void Leave(const std::string& address) {
        const std::scoped_lock lock(mutex);
        if (--counts[address] <= 0) counts.erase(address);
    }

private:
    const int most;
    std::mutex mutex;
    std::unordered_map<std::string, int> counts;
};

/// One client's connection, read and written under deadlines: the whole head of a request must arrive within one,
/// and each read of a body within another, so that a client who sends a byte now and then holds his thread only so
/// long. Over TLS when given a context. The socket is the caller's to close.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, SSL_CTX* tls, std::function<bool()> stopping)
        : fd(socket), stopping(std::move(stopping)) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        if (tls) {
            ssl = SSL_new(tls);
            if (ssl) SSL_set_fd(ssl, fd);
        }
        headDue = Steady::now() + std::chrono::seconds(limits::kRequestHeadSeconds);
    }
    ~Connection() override {
        if (!ssl) return;
        if (open) SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    Connection(const Connection&) = delete;

    /// The TLS handshake, within the first head's deadline; nothing to do over plain HTTP.
    bool Open(SSL_CTX* tls) {
        if (!tls) return open = true;
        if (!ssl) return false;
        for (;;) {
            const int done = SSL_accept(ssl);
            if (done == 1) return open = true;
            if (!AwaitTls(SSL_get_error(ssl, done), headDue)) return false;
        }
    }

    /// Waits up to `idle` for the client's next request, and gives its head a deadline of its own.
    bool AwaitRequest(std::chrono::seconds idle, bool first) {
        if (broken) return false;
        if (!first) {
            if (!Pending() && !Await(POLLIN, Steady::now() + idle, true)) return false;
            headDue = Steady::now() + std::chrono::seconds(limits::kRequestHeadSeconds);
        }
        inHead = true;
        seen = 0;
        bodyTaken = 0;
        bodyLength = 0;
        line.clear();
        return true;
    }

    /// After a reply: skips what the handler left of the body, so that the next request starts where it should.
    /// False when the connection can serve no more.
    bool SkipRestOfBody() {
        if (broken || !bodyLength) return false;
        if (bodyTaken >= *bodyLength) return true;
        if (*bodyLength - bodyTaken > kMaxBody) return false;
        for (char sink[4096]; bodyTaken < *bodyLength;) {
            if (read(sink, std::min(sizeof sink, *bodyLength - bodyTaken)) <= 0) return false;
        }
        return true;
    }

    bool is_readable() const override { return Pending() || Await(POLLIN, ReadDue(), inHead); }
    bool is_writable() const override {
        return Await(POLLOUT, Steady::now() + std::chrono::seconds(kWriteSeconds), false);
    }

    ssize_t read(char* into, size_t size) override {
        // What follows a read that failed is no longer a request's start, so the connection serves no more.
        if (taken == buffer.size() && !Fill()) {
            broken = true;
            return -1;
        }
        const size_t given = std::min(size, buffer.size() - taken);
        std::copy_n(buffer.data() + taken, given, into);
        taken += given;
        bodyTaken += inHead ? NoteHead({into, given}) : given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* from, size_t size) override {
        const auto due = Steady::now() + std::chrono::seconds(kWriteSeconds);
        for (;;) {
            if (ssl) {
                const int sent = SSL_write(ssl, from, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
                if (sent > 0) return sent;
                if (!AwaitTls(SSL_get_error(ssl, sent), due)) return -1;
                continue;
            }
            const ssize_t sent = send(fd, from, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0) return sent;
            if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !Await(POLLOUT, due, false)) {
                return -1;
            }
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { std::tie(ip, port) = AddressOf(fd, true); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { std::tie(ip, port) = AddressOf(fd, false); }
    socket_t socket() const override { return fd; }

    SSL* Tls() const { return ssl; }

private:
    static constexpr int kWriteSeconds = 5;
    static constexpr size_t kBufferSize = 16 << 10;
    static constexpr size_t kLongestNoted = 64;

    Steady::time_point ReadDue() const {
        return inHead ? headDue : Steady::now() + std::chrono::seconds(limits::kBodyReadSeconds);
    }

    bool Pending() const { return taken < buffer.size() || (ssl && SSL_pending(ssl) > 0); }

    /// Reads what has come, waiting no longer than the deadline of the part of the request that is being read.
    bool Fill() {
        const auto due = ReadDue();
        buffer.resize(kBufferSize);
        taken = 0;
        for (;;) {
            ssize_t got;
            if (ssl) {
                const int read = SSL_read(ssl, buffer.data(), static_cast<int>(buffer.size()));
                if (read <= 0) {
                    buffer.clear();
                    if (!AwaitTls(SSL_get_error(ssl, read), due)) return false;
                    buffer.resize(kBufferSize);
                    continue;
                }
                got = read;
            } else {
                got = recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (got == 0) break;
                if (got < 0) {
                    buffer.clear();
                    if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !Await(POLLIN, due, inHead)) {
                        return false;
                    }
                    buffer.resize(kBufferSize);
                    continue;
                }
            }
            buffer.resize(static_cast<size_t>(got));
            return true;
        }
        buffer.clear();
        return false;
    }

    /// After a TLS call that could not finish: waits for what it wants, or gives up on a fault.
    bool AwaitTls(int error, Steady::time_point due) const {
        if (error == SSL_ERROR_WANT_READ) return Await(POLLIN, due, inHead);
        if (error == SSL_ERROR_WANT_WRITE) return Await(POLLOUT, due, inHead);
        return false;
    }

    /// Until the socket is ready for `events` or the deadline passes. A server that stops waits for no new request,
    /// but finishes the one whose head has come.
    bool Await(short events, Steady::time_point due, bool untilStop) const {
        for (;;) {
            const auto now = Steady::now();
            if (now >= due || (untilStop && stopping())) return false;
            const auto slice = std::min<Steady::duration>(due - now, kStopLook);
            pollfd ready{.fd = fd, .events = events, .revents = 0};
            const int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
            const int got = poll(&ready, 1, ms);
            if (got > 0) return true;
            if (got < 0 && errno != EINTR) return false;
        }
    }

    /// Follows the head as the library takes it, so that the body's reads get their own deadline, and learns the
    /// body's length from it. How many of the bytes belong to the body.
    size_t NoteHead(std::string_view taken) {
        for (size_t at = 0; at < taken.size(); ++at) {
            const char c = taken[at];
            seen = c == kHeadEnd[seen] ? seen + 1 : (c == kHeadEnd[0] ? 1 : 0);
            if (c == '\n') {
                NoteHeader();
                line.clear();
            } else if (line.size() < kLongestNoted) {
                line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            if (seen == kHeadEnd.size()) {
                inHead = false;
                return taken.size() - at - 1;
            }
        }
        return 0;
    }

    void NoteHeader() {
        constexpr std::string_view kLength = "content-length:", kEncoding = "transfer-encoding:";
        const std::string_view header(line);
        if (header.starts_with(kEncoding)) {
            bodyLength.reset();
        } else if (header.starts_with(kLength) && bodyLength) {
            const std::string_view value = engine::Trim(header.substr(kLength.size()));
            size_t parsed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            // The library refuses a length that is not a number; then nothing of the body is read.
            bodyLength = error == std::errc() && end == value.data() + value.size() ? parsed : 0;
        }
    }

    socket_t fd;
    SSL* ssl = nullptr;
    bool open = false;
    bool broken = false;
    std::function<bool()> stopping;
    std::string buffer;
    size_t taken = 0;
    bool inHead = true;
    size_t seen = 0;  ///< How much of the head's end the bytes so far end with.
    size_t bodyTaken = 0;
    std::optional<size_t> bodyLength;  ///< None when it comes in chunks.
    std::string line;                  ///< The start of the head's line that is coming, in lower case.
    Steady::time_point headDue;
};

/// The library's server with every connection served through a `Connection`, and no more than a share of them for
/// one address.
template <class Base>
class Guarded : public Base {
public:
    template <class... Arguments>
    explicit Guarded(int perAddress, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), gate(perAddress) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        const std::string address = AddressOf(socket, true).first;
        bool served = false;
        if (gate.Enter(address)) {
            served = Serve(socket);
            gate.Leave(address);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Serve(socket_t socket) {
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
        Connection connection(socket, tls, [this] { return this->svr_sock_ == INVALID_SOCKET; });
        if (!connection.Open(tls)) return false;
        bool served = true;
        for (size_t left = this->keep_alive_max_count_; left > 0 && this->svr_sock_ != INVALID_SOCKET; --left) {
            if (!connection.AwaitRequest(std::chrono::seconds(this->keep_alive_timeout_sec_),
                                         left == this->keep_alive_max_count_)) {
                break;
            }
            bool closed = false;
            served = this->process_request(connection, left == 1, closed, [&connection](httplib::Request& request) {
                if (connection.Tls()) request.ssl = connection.Tls();
            });
            // Some handlers, such as the release notice's, leave the body unread.
            if (!served || closed || !connection.SkipRestOfBody()) break;
        }
        return served;
    }

    Gate gate;
};

}  // namespace

bool IsLoopback(std::string_view address) {
    return address == "localhost" || address == "::1" || address.starts_with("127.");
}

Listener::Listener(Settings& settings, Service& service) {
    const int perAddress = settings.connectionsPerAddress;
    if (settings.ServesHttps()) {
        const char* clientCa = settings.clientCaFile.empty() ? nullptr : settings.clientCaFile.c_str();
        http = std::make_unique<Guarded<httplib::SSLServer>>(perAddress, settings.certificateFile.c_str(),
                                                             settings.privateKeyFile.c_str(), clientCa);
        if (!http->is_valid()) {
            throw std::runtime_error("The certificate, its key or the client authority does not load");
        }
    } else if (!IsLoopback(settings.address)) {
        throw std::runtime_error("Plain HTTP is served on a loopback address only; give a certificate and key");
    } else {
        http = std::make_unique<Guarded<httplib::Server>>(perAddress);
    }
    const int threads = settings.threads;
    http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // A reply's header and body are written apart; waiting to join them would cost each request tens of
    // milliseconds.
    http->set_tcp_nodelay(true);
    service.Serve(*http);

    socket_t listening = INVALID_SOCKET;
    http->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    port = settings.port == 0 ? http->bind_to_any_port(settings.address)
                              : (http->bind_to_port(settings.address, settings.port) ? settings.port : -1);
    if (port <= 0) {
        throw std::runtime_error("Cannot listen on " + settings.address + ":" + std::to_string(settings.port));
    }
    // The library queues only five connections that are not yet taken, and a crowd of players who connect at once
    // would wait a second each for their next try.
    ::listen(listening, SOMAXCONN);
    http->set_socket_options(httplib::default_socket_options);
    if (settings.publicUrl.empty()) {
        settings.publicUrl = std::string(settings.ServesHttps() ? "https" : "http") + "://" + settings.address + ":" +
                             std::to_string(port) + "/PellwickService/";
    }
}

Listener::~Listener() {
    Stop();
}

void Listener::Run() {
    http->listen_after_bind();
}

void Listener::Start() {
    thread = std::jthread([this] { Run(); });
    while (!http->is_running()) std::this_thread::yield();
}

void Listener::Stop() {
    http->stop();
    if (thread.joinable()) thread.join();
}

}  // namespace server
