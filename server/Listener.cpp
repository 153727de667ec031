#include "server/Listener.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <sys/resource.h>

#include "server/Dispatch.h"
#include "server/Ending.h"
#include "server/Eviction.h"
#include "server/Framing.h"
#include "server/Gate.h"
#include "server/Limits.h"
#include "server/MemoryBudget.h"
#include "server/OpenFiles.h"
#include "server/PasswordPool.h"
#include "server/Progress.h"
#include "server/WorkQueue.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Threads that wait on the poller and move bytes, one for each core within these bounds; what a request asks for is
/// the workers' to do.
constexpr unsigned kFewestIoThreads = 2, kMostIoThreads = 8;
/// For the interim reply that lets a client send its body.
constexpr auto kWriteSeconds = 5s;
/// Descriptors kept free for the database, mail and the relay: a connection accepted into them closes some others
/// (Eviction.h), or itself when none can go.
constexpr int kSpareFiles = 32;
constexpr size_t kClosedAtOnce = 8;
/// Connections taken from the system's queue on one completion at most, so that accepting ends now and then.
constexpr int kAcceptedAtOnce = 1024;
/// Hashing a password takes some 20 ms of a core and 19 MB: a few threads at most, and a short queue.
const int kPasswordThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
constexpr int kPasswordsWaiting = 64;
/// How long a request over its address's share waits for one of them to end.
constexpr auto kSharePatience = 2s;
/// How long accepting waits after it failed, so that a process out of descriptors does not spin.
constexpr auto kAcceptPause = 20ms;
/// A refused body is read and thrown away for this long at most, so that the client reads the refusal rather than
/// a reset connection.
constexpr auto kDrainSeconds = 5s;
constexpr size_t kDrainChunk = 64 << 10;
/// Requests read whole that may wait for each worker; more are answered "ServiceNotReady" at once.
constexpr size_t kWaitingPerWorker = 4;
/// Once the server stops, a request that has begun to arrive has this long to come whole; then what is still read is
/// closed, and at the end every connection.
constexpr auto kStopReadSeconds = 1s;
constexpr auto kStopSeconds = 8s;

int IoThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), kFewestIoThreads, kMostIoThreads));
}

using Phase = Progress::Phase;

/// What the hub sees of a connection, whatever its stream.
class Session : public std::enable_shared_from_this<Session> {
public:
    virtual ~Session() = default;
    /// From any thread: ends the connection for `why`, as it stands on its strand.
    virtual void End(Ending why, Phase seen) = 0;

    Progress progress{Steady::now()};
    /// Chosen to make room, and not to be chosen again while it closes.
    std::atomic<bool> leaving = false;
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
          files(RaiseFileLimit()) {}

    using Place = std::list<std::weak_ptr<Session>>::iterator;
    Place Register(std::weak_ptr<Session> session) {
        const std::scoped_lock lock(mutex);
        return sessions.insert(sessions.end(), std::move(session));
    }
    void Unregister(Place place) {
        const std::scoped_lock lock(mutex);
        sessions.erase(place);
        // The last connection of a server that stops leaves nothing to wait for.
        if (stopping && sessions.empty()) asio::post(accepting, [this] { stop.cancel(); });
    }

    void Accept();
    /// On `accepting`.
    void BeginStop();

    Service& service;
    /// Before the poller, whose handlers hold connections to the end.
    MemoryBudget budget;
    const int ioThreads = IoThreads();
    asio::io_context io{ioThreads};
    WorkQueue work;
    PasswordPool passwords;
    Dispatch dispatch{service, budget, work, passwords, io};
    std::optional<asio::ssl::context> tls;
    /// Accepting and stopping take turns on it.
    asio::strand<asio::io_context::executor_type> accepting{io.get_executor()};
    tcp::acceptor acceptor{accepting};
    Gate gate;
    OpenFiles files;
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
    void AcceptLater();
    /// Serves a new connection, or closes it when no room can be made for it. False when accepting is to wait for the
    /// connections that make room to close.
    bool Admit(tcp::socket socket);
    /// Closes some connections; false when none can go.
    bool MakeRoom();
    void EndAll(Ending why);
    /// Once the server stops: closes what is still read after a while, and every connection at the end.
    void EndInTime();
    std::vector<std::shared_ptr<Session>> Sessions() {
        // Copied out, so that a session that ends while it is looked at unregisters after the lock.
        const std::scoped_lock lock(mutex);
        std::vector<std::shared_ptr<Session>> all;
        for (const auto& weak : sessions) {
            if (auto session = weak.lock()) all.push_back(std::move(session));
        }
        return all;
    }

    asio::steady_timer pause{accepting}, stop{accepting};
    std::mutex mutex;
    std::list<std::weak_ptr<Session>> sessions;
};

/// One client's connection over `Stream`, a plain or a TLS one, from its accept to its end, one request after another.
/// Its steps run on its own strand of the poller's threads, but for the work of a request, which a worker does.
template <class Stream>
class Exchange final : public Session {
public:
    Exchange(Hub& hub, Stream stream, std::string address)
        : hub(hub), stream(std::move(stream)), address(std::move(address)) {}
    ~Exchange() override {
        if (counted) hub.gate.Leave(address);
        if (registered) hub.Unregister(place);
        hub.files.Closed();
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

    void End(Ending why, Phase seen) override {
        asio::post(Socket().get_executor(), [self = Self(), why, seen] {
            if (why == Ending::kRoom) self->leaving = false;
            switch (StepOnEnding(why, seen, self->progress.Now(), self->Arrived())) {
                case EndStep::kGoOn: return;
                case EndStep::kCancel: return self->Socket().cancel();
                case EndStep::kClose: return self->Close();
            }
        });
    }

private:
    std::shared_ptr<Exchange> Self() { return std::static_pointer_cast<Exchange>(shared_from_this()); }
    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream); }

    void Open() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            ReadRequest();
        } else {
            Socket().expires_at(progress.HeadDue());
            stream.async_handshake(asio::ssl::stream_base::server, [self = Self()](const beast::error_code& error) {
                if (error) return self->Close();
                self->ReadRequest();
            });
        }
    }

    /// Whether something of a next request is here, read or still in the system's buffer.
    bool Arrived() {
        beast::error_code ignored;
        return buffer.size() > 0 || Socket().socket().available(ignored) > 0;
    }

    /// The head within its deadline from the first byte; then the body at the least rate, and the whole request within
    /// its deadline from the same start.
    void ReadRequest() {
        progress.Head();
        parser.emplace();
        parser->body_limit(kMaxBody);
        buffer.WatchHead();
        ReadSome();
    }

    void ReadSome() {
        if (parser->is_header_done()) {
            // What came so far; a read adds at most the buffer's room to it.
            if (!held.Resize(parser->get().body().size() + buffer.capacity())) return Refuse();
            Socket().expires_at(progress.Due());
        } else {
            Socket().expires_at(progress.HeadDue());
        }
        http::async_read_some(stream, buffer, *parser,
                              [self = Self(), before = buffer.size()](const beast::error_code& error, size_t used) {
                                  // What the parser used is gone from the buffer; the rest came as well.
                                  self->progress.Pass(self->buffer.size() + used - before);
                                  self->OnRead(error);
                              });
    }

    void OnRead(const beast::error_code& error) {
        if (error) return Fail(error);
        const Phase phase = progress.Now();
        if (phase == Phase::kHead && parser->is_header_done()) return OnHead();
        if (parser->is_done()) return Work();
        if (phase == Phase::kBody) progress.Owe(parser->content_length_remaining().value_or(Progress::kUnknownOwed));
        ReadSome();
    }

    void OnHead() {
        progress.Body(parser->content_length_remaining().value_or(Progress::kUnknownOwed), Steady::now());
        // Nothing after such a head is read as a request.
        if (buffer.Folded() || !FramedSoundly(parser->get())) {
            version = 11;
            return Reply(Service::Unreadable(false), false, true);
        }
        if (parser->is_done()) return Work();
        // A client that asks leaves a large body unsent until it hears that it is welcome.
        if (beast::iequals(parser->get()[http::field::expect], "100-continue")) {
            auto go = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            Socket().expires_after(kWriteSeconds);
            http::async_write(stream, *go, [self = Self(), go](const beast::error_code& error, size_t) {
                if (error) return self->Close();
                self->ReadSome();
            });
            return;
        }
        ReadSome();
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
        progress.Working();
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
        hub.dispatch.Send(std::move(request), held, Socket().get_executor(),
                          [self = Self()](HttpReply reply, bool kept) {
                              self->Reply(std::move(reply), kept && self->KeepOpen(), false);
                          });
    }

    /// A server that stops answers what has come on the connection, and closes it after the last.
    bool KeepOpen() { return keepAlive && (!hub.stopping || Arrived()); }

    void Reply(HttpReply reply, bool keepOpen, bool bodyLeft) {
        auto& message = response.emplace(static_cast<http::status>(reply.status), version);
        message.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) message.set(name, value);
        message.body() = std::move(reply.body);
        message.keep_alive(keepOpen);
        message.prepare_payload();
        serializer.emplace(message);
        progress.Writing(message.body().size(), Steady::now());
        WriteSome(keepOpen, bodyLeft);
    }

    /// The whole reply within its deadline, read by the client at the least rate.
    void WriteSome(bool keepOpen, bool bodyLeft) {
        Socket().expires_at(progress.Due());
        http::async_write_some(stream, *serializer,
                               [self = Self(), keepOpen, bodyLeft](const beast::error_code& error, size_t wrote) {
                                   self->progress.Pass(wrote);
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
        if (hub.stopping && !Arrived()) return Close();
        progress.Idle(Steady::now());
        if (buffer.size() > 0) return NextRequest();
        buffer.shrink_to_fit();
        Socket().expires_after(std::chrono::seconds(limits::kKeepAliveSeconds));
        stream.async_read_some(buffer.prepare(1), [self = Self()](const beast::error_code& error, size_t got) {
            if (error) return self->Close();
            self->buffer.commit(got);
            self->NextRequest();
        });
    }

    /// From its first byte, once its address's share lets it in.
    void NextRequest() {
        hub.gate.Enter(address, Socket().get_executor(), [self = Self()](bool entered) {
            self->counted = entered;
            if (!entered) return self->Close();
            self->progress.Next(Steady::now());
            self->ReadRequest();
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
    if (error == asio::error::operation_aborted || (stopping && error)) return;
    if (error) {
        if (error == asio::error::no_descriptors || error == std::errc::too_many_files_open_in_system) MakeRoom();
        return AcceptLater();
    }
    // A connection accepted as the server began to stop is served as those that `BeginStop` takes from the queue.
    bool more = Admit(std::move(socket));
    if (stopping) {
        if (!acceptor.is_open()) EndInTime();
        return;
    }
    // What else waits in the system's queue is taken now, not behind every connection's steps.
    for (int i = 0; more && i < kAcceptedAtOnce && !stopping; ++i) {
        beast::error_code none;
        tcp::socket next = acceptor.accept(asio::make_strand(io), none);
        if (none) break;
        more = Admit(std::move(next));
    }
    if (!more) return AcceptLater();
    Accept();
}

void Hub::AcceptLater() {
    pause.expires_after(kAcceptPause);
    pause.async_wait([this](const beast::error_code& waited) {
        if (!waited) Accept();
    });
}

bool Hub::Admit(tcp::socket socket) {
    // Those that make room close a moment later, and accepting waits for them once the new one is deep in the spare
    // descriptors.
    files.Opened();
    const int left = files.Left();
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const tcp::endpoint peer = socket.remote_endpoint(ignored);
    std::string address = peer.address().to_string();
    if ((left > kSpareFiles || MakeRoom()) && !ignored) {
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
    } else {
        files.Closed();
    }
    return left > kSpareFiles / 2;
}

bool Hub::MakeRoom() {
    const auto now = Steady::now();
    const std::vector<std::shared_ptr<Session>> all = Sessions();
    std::vector<Standing> standings;
    std::vector<Phase> phases;
    for (const auto& session : all) {
        const Phase phase = phases.emplace_back(session->progress.Now());
        standings.push_back(session->leaving ? Standing{} : session->progress.StandingAt(phase, now));
    }
    const std::vector<size_t> chosen = ChooseToClose(standings, kClosedAtOnce);
    for (const size_t i : chosen) {
        all[i]->leaving = true;
        all[i]->End(Ending::kRoom, phases[i]);
    }
    return !chosen.empty();
}

void Hub::EndAll(Ending why) {
    for (const auto& session : Sessions()) session->End(why, session->progress.Now());
}

/// A request that has arrived is answered; what is still coming has a little while, and then every connection ends,
/// whatever its clients do.
void Hub::BeginStop() {
    // The connections that wait in the system's queue have sent their requests too.
    beast::error_code ignored;
    for (int i = 0; i < kAcceptedAtOnce; ++i) {
        tcp::socket next = acceptor.accept(asio::make_strand(io), ignored);
        if (ignored) break;
        Admit(std::move(next));
    }
    acceptor.close(ignored);
    pause.cancel();
    EndAll(Ending::kStopping);
    if (!Sessions().empty()) EndInTime();
}

void Hub::EndInTime() {
    stop.expires_after(kStopReadSeconds);
    stop.async_wait([this](const beast::error_code& error) {
        if (error || Sessions().empty()) return;
        EndAll(Ending::kUnread);
        stop.expires_after(kStopSeconds - kStopReadSeconds);
        stop.async_wait([this](const beast::error_code& last) {
            if (!last) EndAll(Ending::kAll);
        });
    });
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
        acceptor.non_blocking(true);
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
    for (int i = 1; i < serving->ioThreads; ++i) more.emplace_back(poll);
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
    asio::post(serving->accepting, [this] { serving->BeginStop(); });
}

}  // namespace server
