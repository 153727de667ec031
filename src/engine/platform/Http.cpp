/*
 * Sends each request through one background thread that drives all transfers with a single libcurl
 * multi handle. `Send` either settles a request on the spot or configures a transfer and queues it
 * for that thread, which adopts it, runs it and finishes its shared state. The caller polls that
 * state, whose atomic flag hands the reply from one thread to the other. The queue is the part of
 * the client guarded by the mutex; the map of running transfers belongs to the thread alone.
 */
#include "engine/platform/Http.h"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/platform/HttpLimits.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

struct HttpRequest::State {
    HttpReply reply;  ///< Belongs to the background thread until `done`.
    std::atomic<bool> done = false;

    // Turns a status outside 2xx into an error unless one is already set, so 404 gives "HTTP
    // status 404". The flag comes last: once it is set, other threads read the reply without a
    // lock, so nothing may change it afterwards.
    void Finish(std::string error = "") {
        if (!error.empty()) reply.error = std::move(error);
        if (reply.error.empty() && reply.status / 100 != 2) reply.error = fmt::format("HTTP status {}", reply.status);
        done = true;
    }
};

bool HttpRequest::Done() const {
    return state->done;
}

bool HttpRequest::Ok() const {
    return Done() && state->reply.error.empty();
}

const HttpReply& HttpRequest::Reply() const {
    // A lasting empty reply, so that the reference stays valid and a reply still being written is
    // not read.
    static const HttpReply kNoneYet;
    return Done() ? state->reply : kNoneYet;
}

namespace Http {
namespace {

constexpr int kIdlePollMs = 10'000;

/// What requests use of libcurl, named as there without the prefix. The first request or address to check opens it,
/// because with the libraries that it brings it takes megabytes that most runs never need.
struct CurlFunctions {
    // Must stay the first member, as members are initialised in order and the lookups below use
    // it.
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_global_init) global_init = library.Find("curl_global_init");
    decltype(&curl_easy_init) easy_init = library.Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easy_cleanup = library.Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easy_setopt = library.Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easy_getinfo = library.Find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easy_strerror = library.Find("curl_easy_strerror");
    decltype(&curl_easy_escape) easy_escape = library.Find("curl_easy_escape");
    decltype(&curl_free) free = library.Find("curl_free");
    decltype(&curl_multi_init) multi_init = library.Find("curl_multi_init");
    decltype(&curl_multi_cleanup) multi_cleanup = library.Find("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multi_add_handle = library.Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multi_remove_handle = library.Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multi_perform = library.Find("curl_multi_perform");
    decltype(&curl_multi_poll) multi_poll = library.Find("curl_multi_poll");
    decltype(&curl_multi_wakeup) multi_wakeup = library.Find("curl_multi_wakeup");
    decltype(&curl_multi_info_read) multi_info_read = library.Find("curl_multi_info_read");
    decltype(&curl_multi_strerror) multi_strerror = library.Find("curl_multi_strerror");
    decltype(&curl_url) url = library.Find("curl_url");
    decltype(&curl_url_cleanup) url_cleanup = library.Find("curl_url_cleanup");
    decltype(&curl_url_set) url_set = library.Find("curl_url_set");
    decltype(&curl_url_get) url_get = library.Find("curl_url_get");
};

bool HasCurl() {
    return SharedLibrary::Load<CurlFunctions>() != nullptr;
}

/// Only once HasCurl.
const CurlFunctions& Curl() {
    return *SharedLibrary::Load<CurlFunctions>();
}

// A deleter that names a member of the function table, because the real function's address is
// known only once the library is open.
template <auto Free>
struct Freeing {
    void operator()(auto* object) const { (Curl().*Free)(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

// Holds the state for as long as libcurl may write into its reply, even if the caller has dropped
// the request.
struct Transfer {
    std::shared_ptr<HttpRequest::State> state;
    Owned<CURL, &CurlFunctions::easy_cleanup> handle{Curl().easy_init()};
};

/// The background thread that drives every transfer. Those still running at exit are given up.
class Client {
public:
    static Client& Instance() {
        static Client client;
        return client;
    }

    void Start(Transfer transfer) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        // Comes after the push, so that the woken thread finds the transfer.
        Curl().multi_wakeup(multi.get());
    }

private:
    Client() {
        Curl().global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(Curl().multi_init());
        // Started last, because the thread uses the multi handle at once.
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Run(std::stop_token stop) {
        // Without this, stopping could wait for the whole idle poll.
        const std::stop_callback wake(stop, [this] { Curl().multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            AdoptWaiting();
            int stillRunning = 0;
            Curl().multi_perform(multi.get(), &stillRunning);
            FinishEnded();
            // A wake-up that arrives before the poll begins is not lost: it makes the next poll
            // return at once.
            Curl().multi_poll(multi.get(), nullptr, 0, kIdlePollMs, nullptr);
        }
        // Handles must leave the multi handle before their owners clean them up.
        for (const auto& [handle, transfer] : running) Curl().multi_remove_handle(multi.get(), handle);
    }

    void AdoptWaiting() {
        const std::scoped_lock lock(mutex);
        for (Transfer& transfer : waiting) {
            CURL* handle = transfer.handle.get();
            if (const CURLMcode code = Curl().multi_add_handle(multi.get(), handle); code != CURLM_OK) {
                // The request fails at once, and clearing the queue then frees its handle.
                transfer.state->Finish(Curl().multi_strerror(code));
            } else {
                running.emplace(handle, std::move(transfer));
            }
        }
        waiting.clear();
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = Curl().multi_info_read(multi.get(), &left)) {
            // Everything needed is copied out of the message here, because removing the handle
            // makes it invalid.
            CURL* handle = message->easy_handle;
            const CURLcode result = message->data.result;
            long status = 0;
            Curl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            Curl().multi_remove_handle(multi.get(), handle);

            // Taken out of the map, the transfer cleans up its handle at the end of this round,
            // after its removal above.
            const Transfer ended = std::move(running.extract(handle).mapped());
            ended.state->reply.status = static_cast<int>(status);
            // An empty error leaves the verdict to the status, which therefore has to be set
            // first.
            ended.state->Finish(result == CURLE_OK ? "" : Curl().easy_strerror(result));
        }
    }

    Owned<CURLM, &CurlFunctions::multi_cleanup> multi;
    std::mutex mutex;
    std::vector<Transfer> waiting;
    std::map<CURL*, Transfer> running;
    // Declared last so that it is destroyed first: it stops and joins while the members it uses
    // still exist.
    std::jthread thread;
};

FakeServer fakeServer;

/// Empty for an address that does not parse.
std::string HostOf(const std::string& url) {
    if (!HasCurl()) return "";
    const Owned<CURLU, &CurlFunctions::url_cleanup> parsed(Curl().url());
    char* host = nullptr;
    if (Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (Curl().url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    // The text is copied into the result before the temporary owner frees libcurl's string.
    return Owned<char, &CurlFunctions::free>(host).get();
}

bool IsLoopback(const std::string& host) {
    constexpr unsigned kLoopbackNetwork = 127;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
    return host == "localhost" || host == "[::1]";
}

std::string Escape(const std::string& text) {
    return Owned<char, &CurlFunctions::free>(Curl().easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())))
        .get();
}

// Joins escaped pairs, so a = 1 and b = "x y" become "a=1&b=x%20y".
std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return body;
}

// Called for each piece as it arrives. Taking fewer bytes than offered makes libcurl abort the
// transfer, which is how the limit on the total takes effect.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    if (text.size() + count > kMaxReplyBytes) return 0;
    text.append(bytes, count);
    return count;
}

void Configure(const Transfer& transfer, const std::string& url, bool loopback, float timeout) {
    CURL* handle = transfer.handle.get();
    Curl().easy_setopt(handle, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // A proxy would carry the plain text off this machine.
    if (loopback) Curl().easy_setopt(handle, CURLOPT_NOPROXY, "*");
    // Rounded up because zero means no limit: 0.0004 seconds becomes 1 ms rather than none.
    Curl().easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(timeout * 1000)));
    // Keeps libcurl from using signals for time-outs, which do not suit a program with several
    // threads.
    Curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a transfer that times out, and the program's exit, wait for a name server that does not answer.
    Curl().easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    Curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    Curl().easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.state->reply.text);
}

/// Without a form it is a GET.
HttpRequest Send(const std::string& url, const HttpForm* form, float timeout) {
    const auto state = std::make_shared<HttpRequest::State>();
    // With a fake server the address is not examined, so tests need no libcurl.
    const bool loopback = !fakeServer && IsOnThisMachine(url);
    if (fakeServer) {
        // Runs on the caller's thread, so the request is done when it is returned.
        state->reply = fakeServer(url, form ? *form : HttpForm());
        state->Finish();
    } else if (!HasCurl()) {
        state->Finish("Cannot send requests without libcurl");
    } else if (!loopback && !url.starts_with("https://")) {
        state->Finish("Only https is allowed beyond this machine");
    } else {
        Client& client = Client::Instance();
        Transfer transfer{state};
        Configure(transfer, url, loopback, timeout);
        // libcurl must copy the body, as the encoded string is gone after this statement. Setting
        // it also makes the request a POST.
        if (form) Curl().easy_setopt(transfer.handle.get(), CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());
        client.Start(std::move(transfer));
    }
    return HttpRequest(state);
}

}  // namespace

HttpRequest Get(std::string_view url, float timeout) {
    return Send(std::string(url), nullptr, timeout);
}

HttpRequest Post(std::string_view url, const HttpForm& form, float timeout) {
    return Send(std::string(url), &form, timeout);
}

bool IsOnThisMachine(const std::string& url) {
    // An address that does not parse has an empty host and so counts as elsewhere.
    return IsLoopback(HostOf(url));
}

void SetFakeServer(FakeServer server) {
    fakeServer = std::move(server);
}

}  // namespace Http

}  // namespace engine
