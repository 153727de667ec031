#include "server/Listener.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <sys/resource.h>

#include "server/Framing.h"
#include "server/Gate.h"
#include "server/Limits.h"
#include "server/MemoryBudget.h"
#include "server/PasswordPool.h"
#include "server/WorkQueue.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Threads that wait on the poller and move bytes; what a request asks for is the workers' to do.
constexpr int kIoThreads = 2;
constexpr auto kWriteSeconds = 5s;
/// Descriptors kept free for the database, mail and the relay: a connection accepted into them closes some of those
/// that have been idle longest.
constexpr int kSpareFiles = 32;
constexpr size_t kClosedAtOnce = 8;
/// Hashing a password takes some 20 ms of a core and 19 MB: a few threads at most, and a short queue.
const int kPasswordThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
constexpr int kPasswordsWaiting = 64;
/// How long a request over its address's share waits for one of them to end.
constexpr auto kSharePatience = 2s;
/// How long accepting waits after it failed, so that a process out of descriptors does not spin.
constexpr auto kAcceptPause = 20ms;
/// A refused body is read and thrown away for this long at most, so that the client reads the refusal rather than
/// a reset connection.
constexpr auto kDrainSeconds = std::chrono::seconds(limits::kBodyReadSeconds);
constexpr size_t kDrainChunk = 64 << 10;
/// Requests read whole that may wait for each worker; more are answered "ServiceNotReady" at once.
constexpr size_t kWaitingPerWorker = 4;

enum class Phase { kOpening, kHead, kBody, kWorking, kWriting, kIdle };

/// What the hub sees of a connection, whatever its stream.
class Session : public std::enable_shared_from_this<Session> {
public:
    virtual ~Session() = default;
    /// From any thread: ends the connection if it is idle, or, when the server stops, also while its head arrives.
    virtual void End(bool stopping) = 0;

    std::atomic<Phase> phase{Phase::kOpening};
    std::atomic<Steady::rep> idleSince{0};
};

/// The poller and its threads, the workers, the gate and every open connection of one listener.
class Hub {
public:
    Hub(const Settings& settings, Service& service)
        : service(service),
          budget(static_cast<size_t>(std::max(settings.memoryBudgetMb, 1)) << 20),
          work(settings.threads, static_cast<size_t>(std::max(settings.threads, 1)) * kWaitingPerWorker,
               std::chrono::seconds(limits::kGameReplySeconds)),
          passwords(kPasswordThreads, kPasswordsWaiting),
          gate(settings.connectionsPerAddress, kSharePatience),
          fileLimit(RaiseFileLimit()) {}

    using Place = std::list<std::weak_ptr<Session>>::iterator;
    Place Register(std::weak_ptr<Session> session) {
        const std::scoped_lock lock(mutex);
        return sessions.insert(sessions.end(), std::move(session));
    }
    void Unregister(Place place) {
        const std::scoped_lock lock(mutex);
        sessions.erase(place);
    }

    void Accept();
    /// On the poller's thread.
    void BeginStop();

    Service& service;
    /// Before the poller, whose handlers hold connections to the end.
    MemoryBudget budget;
    asio::io_context io{kIoThreads};
    WorkQueue work;
    PasswordPool passwords;
    std::optional<asio::ssl::context> tls;
    tcp::acceptor acceptor{io};
    Gate gate;
    std::atomic<bool> stopping = false;

private:
    /// The soft limit of open files raised to the hard one: the number of connections that one process holds.
    static int RaiseFileLimit() {
        rlimit files{};
        if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 1024;
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
        return static_cast<int>(std::min<rlim_t>(files.rlim_cur, INT_MAX));
    }

    void OnAccept(const beast::error_code& error, tcp::socket socket);
    void CloseLongestIdle();
    std::vector<std::shared_ptr<Session>> Sessions() {
        // Copied out, so that a session that ends while it is looked at unregisters after the lock.
        const std::scoped_lock lock(mutex);
        std::vector<std::shared_ptr<Session>> all;
        for (const auto& weak : sessions) {
            if (auto session = weak.lock()) all.push_back(std::move(session));
        }
        return all;
    }

    const int fileLimit;
    asio::steady_timer pause{io};
    std::mutex mutex;
    std::list<std::weak_ptr<Session>> sessions;
};

/// One client's connection over `Stream`, a plain or a TLS one, from its accept to its end, one request after another.
/// Its steps run on its own strand of the poller's threads, but for the work of a request, which a worker does.
template <class Stream>
class Exchange final : public Session {
public:
    Exchange(Hub& hub, Stream stream, std::string address)
        : hub(hub),
          stream(std::move(stream)),
          address(std::move(address)),
          headDue(Steady::now() + std::chrono::seconds(limits::kRequestHeadSeconds)) {}
    ~Exchange() override {
        if (counted) hub.gate.Leave(address);
        if (registered) hub.Unregister(place);
    }

    void Start() {
        place = hub.Register(weak_from_this());
        registered = true;
        hub.gate.Enter(address, Socket().get_executor(), [self = Self()](bool entered) {
            self->counted = entered;
            if (!entered) return self->Close();
            self->Open();
        });
    }

    void End(bool stopping) override {
        asio::post(Socket().get_executor(), [self = Self(), stopping] {
            const Phase phase = self->phase;
            if (phase == Phase::kIdle || (stopping && (phase == Phase::kOpening || phase == Phase::kHead))) {
                self->Socket().cancel();
            }
        });
    }

private:
    std::shared_ptr<Exchange> Self() { return std::static_pointer_cast<Exchange>(shared_from_this()); }
    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream); }

    void Open() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            ReadHead();
        } else {
            Socket().expires_at(headDue);
            stream.async_handshake(asio::ssl::stream_base::server, [self = Self()](const beast::error_code& error) {
                if (error) return self->Close();
                self->ReadHead();
            });
        }
    }

    void ReadHead() {
        if (hub.stopping) return Close();
        phase = Phase::kHead;
        parser.emplace();
        parser->body_limit(kMaxBody);
        buffer.WatchHead();
        Socket().expires_at(headDue);
        http::async_read_header(stream, buffer, *parser,
                                [self = Self()](const beast::error_code& error, size_t) { self->OnHead(error); });
    }

    void OnHead(const beast::error_code& error) {
        if (error) return Fail(error);
        // Nothing after such a head is read as a request.
        if (buffer.Folded() || !FramedSoundly(parser->get())) {
            version = 11;
            return Reply(Service::Unreadable(false), false, true);
        }
        // A client that asks leaves a large body unsent until it hears that it is welcome.
        if (beast::iequals(parser->get()[http::field::expect], "100-continue")) {
            auto go = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            Socket().expires_after(kWriteSeconds);
            http::async_write(stream, *go, [self = Self(), go](const beast::error_code& error, size_t) {
                if (error) return self->Close();
                self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        if (parser->is_done()) return Work();
        // What came so far; a read adds at most the buffer's room to it.
        if (!held.Resize(parser->get().body().size() + buffer.capacity())) return Refuse();
        phase = Phase::kBody;
        Socket().expires_after(std::chrono::seconds(limits::kBodyReadSeconds));
        http::async_read_some(stream, buffer, *parser, [self = Self()](const beast::error_code& error, size_t) {
            if (error) return self->Fail(error);
            self->ReadBody();
        });
    }

    /// A request that is not HTTP, or too large, is still answered in the envelope; a connection that closed or ran
    /// out of time is not.
    void Fail(const beast::error_code& error) {
        const bool unreadable = error.category() == http::make_error_code(http::error::bad_target).category() &&
                                error != http::error::end_of_stream && error != http::error::partial_message;
        if (!unreadable) return Close();
        version = 11;
        parser.reset();
        Reply(Service::Unreadable(error == http::error::body_limit), false, true);
    }

    /// A body that the budget has no room for is let go of and answered at once.
    void Refuse() {
        version = parser->get().version();
        parser.reset();
        held.Resize(0);
        Reply(Service::NotReady(), false, true);
    }

    void Work() {
        phase = Phase::kWorking;
        auto& message = parser->get();
        const std::string_view target = message.target();
        const size_t query = std::min(target.find('?'), target.size());
        HttpRequest request{.method = std::string(message.method_string()),
                            .path = std::string(target.substr(0, query)),
                            .query = std::string(target.substr(std::min(query + 1, target.size()))),
                            .body = std::move(message.body()),
                            .address = address};
        version = message.version();
        keepAlive = message.keep_alive();
        parser.reset();
        held.Resize(request.body.size());
        std::optional<HttpReply> crowded = hub.service.WhenHashersBusy(request);
        auto answer = [self = Self(), request = std::move(request), strand = Socket().get_executor(),
                       busy = asio::make_work_guard(hub.io)](bool fresh) mutable {
            self->Answer(std::move(request), fresh, strand);
        };
        if (!crowded) {
            if (!hub.work.Post(std::move(answer))) Reply(Service::NotReady(), false, false);
            return;
        }
        PasswordPool::Job hashing = [answer = std::move(answer)]() mutable { answer(true); };
        if (!hub.passwords.TryPost(std::move(hashing))) Reply(std::move(*crowded), keepAlive && !hub.stopping, false);
    }

    /// On a worker. A request that waited too long, or whose work or reply finds no room, is answered
    /// "ServiceNotReady". Room for the work is never more than a large share may be, so that it can be found.
    template <class Strand>
    void Answer(HttpRequest request, bool fresh, const Strand& strand) {
        const size_t largest =
            static_cast<size_t>(MemoryBudget::kLargeShares * static_cast<double>(hub.budget.Total()));
        fresh = fresh && held.Resize(std::max(held.Held(), std::min(Service::WorkRoom(request), largest)));
        HttpReply reply = fresh ? hub.service.Answer(request) : Service::NotReady();
        request = {};
        const bool fits = held.Resize(reply.body.size());
        if (!fits) reply = Service::NotReady();
        asio::post(strand, [self = Self(), reply = std::move(reply), kept = fresh && fits]() mutable {
            self->Reply(std::move(reply), kept && self->keepAlive && !self->hub.stopping, false);
        });
    }

    void Reply(HttpReply reply, bool keepOpen, bool bodyLeft) {
        phase = Phase::kWriting;
        auto& message = response.emplace(static_cast<http::status>(reply.status), version);
        message.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) message.set(name, value);
        message.body() = std::move(reply.body);
        message.keep_alive(keepOpen);
        message.prepare_payload();
        serializer.emplace(message);
        WriteSome(keepOpen, bodyLeft);
    }

    /// Each write has a deadline of its own, as each read of a body has.
    void WriteSome(bool keepOpen, bool bodyLeft) {
        Socket().expires_after(kWriteSeconds);
        http::async_write_some(stream, *serializer,
                               [self = Self(), keepOpen, bodyLeft](const beast::error_code& error, size_t) {
                                   if (error) return self->Close();
                                   if (!self->serializer->is_done()) return self->WriteSome(keepOpen, bodyLeft);
                                   self->serializer.reset();
                                   self->response.reset();
                                   self->held.Resize(0);
                                   if (bodyLeft) return self->Drain(Steady::now() + kDrainSeconds);
                                   if (!keepOpen) return self->Close();
                                   self->AwaitNext();
                               });
    }

    /// An idle connection holds no worker and no room for a request: it waits for one byte, and its address's share
    /// no longer counts it.
    void AwaitNext() {
        hub.gate.Leave(address);
        counted = false;
        if (hub.stopping) return Close();
        phase = Phase::kIdle;
        idleSince = Steady::now().time_since_epoch().count();
        if (buffer.size() > 0) return NextRequest();
        buffer.shrink_to_fit();
        Socket().expires_after(std::chrono::seconds(limits::kKeepAliveSeconds));
        stream.async_read_some(buffer.prepare(1), [self = Self()](const beast::error_code& error, size_t got) {
            if (error) return self->Close();
            self->buffer.commit(got);
            self->NextRequest();
        });
    }

    void NextRequest() {
        if (hub.stopping) return Close();
        hub.gate.Enter(address, Socket().get_executor(), [self = Self()](bool entered) {
            self->counted = entered;
            if (!entered) return self->Close();
            self->headDue = Steady::now() + std::chrono::seconds(limits::kRequestHeadSeconds);
            self->ReadHead();
        });
    }

    /// Reads what the client still sends of a refused request, until it closes or the deadline passes.
    void Drain(Steady::time_point due) {
        beast::error_code ignored;
        Socket().socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer.consume(buffer.size());
        Socket().expires_at(due);
        stream.async_read_some(buffer.prepare(kDrainChunk),
                               [self = Self(), due](const beast::error_code& error, size_t) {
                                   if (error) return self->Close();
                                   self->Drain(due);
                               });
    }

    void Close() {
        beast::error_code ignored;
        Socket().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Socket().close();
    }

    Hub& hub;
    Stream stream;
    const std::string address;
    HeadBuffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    /// Of the budget, for the request or the reply that the connection holds.
    MemoryBudget::Share held{hub.budget};
    std::optional<http::response<http::string_body>> response;
    std::optional<http::response_serializer<http::string_body>> serializer;
    Steady::time_point headDue;
    unsigned version = 11;
    bool keepAlive = false;
    bool counted = false;  ///< By the gate, once it let the request in.
    bool registered = false;
    Hub::Place place;
};

void Hub::Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](const beast::error_code& error, tcp::socket socket) {
        OnAccept(error, std::move(socket));
    });
}

void Hub::OnAccept(const beast::error_code& error, tcp::socket socket) {
    if (stopping || error == asio::error::operation_aborted) return;
    if (error) {
        if (error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system) {
            CloseLongestIdle();
        }
        pause.expires_after(kAcceptPause);
        pause.async_wait([this](const beast::error_code& waited) {
            if (!waited) Accept();
        });
        return;
    }
    // The system gives the lowest free descriptor, so a high one means that nearly all below it are taken.
    if (socket.native_handle() >= fileLimit - kSpareFiles) CloseLongestIdle();
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const tcp::endpoint peer = socket.remote_endpoint(ignored);
    std::string address = peer.address().to_string();
    if (!ignored) {
        if (tls) {
            using TlsStream = beast::ssl_stream<beast::tcp_stream>;
            std::make_shared<Exchange<TlsStream>>(*this, TlsStream(beast::tcp_stream(std::move(socket)), *tls),
                                                  std::move(address))
                ->Start();
        } else {
            std::make_shared<Exchange<beast::tcp_stream>>(*this, beast::tcp_stream(std::move(socket)),
                                                          std::move(address))
                ->Start();
        }
    }
    Accept();
}

void Hub::CloseLongestIdle() {
    std::vector<std::pair<Steady::rep, std::shared_ptr<Session>>> idle;
    for (auto& session : Sessions()) {
        if (session->phase == Phase::kIdle) idle.emplace_back(session->idleSince.load(), std::move(session));
    }
    const size_t count = std::min(kClosedAtOnce, idle.size());
    std::partial_sort(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(count), idle.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < count; ++i) idle[i].second->End(false);
}

void Hub::BeginStop() {
    beast::error_code ignored;
    acceptor.close(ignored);
    pause.cancel();
    for (const auto& session : Sessions()) session->End(true);
}

/// Loads the certificate, its key and the client authority, or says that they do not load.
void LoadTls(asio::ssl::context& tls, const Settings& settings) {
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_compression);
    // An idle connection lets go of its buffers.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    tls.use_certificate_chain_file(settings.certificateFile);
    tls.use_private_key_file(settings.privateKeyFile, asio::ssl::context::pem);
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1) throw std::runtime_error("key of another certificate");
    if (settings.clientCaFile.empty()) return;
    tls.load_verify_file(settings.clientCaFile);
    STACK_OF(X509_NAME)* names = SSL_load_client_CA_file(settings.clientCaFile.c_str());
    if (!names) throw std::runtime_error("no client authority");
    SSL_CTX_set_client_CA_list(tls.native_handle(), names);
    tls.set_verify_mode(asio::ssl::verify_peer | asio::ssl::verify_fail_if_no_peer_cert);
}

}  // namespace

struct Listener::Serving : Hub {
    using Hub::Hub;
};

bool IsLoopback(std::string_view address) {
    return address == "localhost" || address == "::1" || address.starts_with("127.");
}

Listener::Listener(Settings& settings, Service& service) : serving(std::make_unique<Serving>(settings, service)) {
    if (settings.ServesHttps()) {
        try {
            LoadTls(serving->tls.emplace(asio::ssl::context::tls_server), settings);
        } catch (const std::exception&) {
            throw std::runtime_error("The certificate, its key or the client authority does not load");
        }
    } else if (!IsLoopback(settings.address)) {
        throw std::runtime_error("Plain HTTP is served on a loopback address only; give a certificate and key");
    }
    try {
        tcp::resolver resolver(serving->io);
        const tcp::endpoint at =
            *resolver.resolve(settings.address, std::to_string(settings.port), tcp::resolver::passive).begin();
        tcp::acceptor& acceptor = serving->acceptor;
        acceptor.open(at.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(at);
        // A crowd of players who connect at once waits in the system's queue, not for a second try.
        acceptor.listen(asio::socket_base::max_listen_connections);
        port = acceptor.local_endpoint().port();
    } catch (const std::exception&) {
        throw std::runtime_error("Cannot listen on " + settings.address + ":" + std::to_string(settings.port));
    }
    if (settings.publicUrl.empty()) {
        settings.publicUrl = std::string(settings.ServesHttps() ? "https" : "http") + "://" + settings.address + ":" +
                             std::to_string(port) + "/PellwickService/";
    }
    serving->Accept();
}

Listener::~Listener() {
    Stop();
    if (thread.joinable()) thread.join();
}

void Listener::Run() {
    const auto poll = [this] {
        // A fault in one connection's step ends that connection alone.
        for (;;) {
            try {
                serving->io.run();
                return;
            } catch (const std::exception& error) {
                std::clog << "listener: " << error.what() << '\n';
            }
        }
    };
    std::vector<std::jthread> more;
    for (int i = 1; i < kIoThreads; ++i) more.emplace_back(poll);
    poll();
    more.clear();
    serving->work.Join();
    serving->passwords.Join();
}

void Listener::Start() {
    thread = std::jthread([this] { Run(); });
}

void Listener::Stop() {
    if (serving->stopping.exchange(true)) return;
    asio::post(serving->io, [this] { serving->BeginStop(); });
}

}  // namespace server
