/*
 * Keeps named secrets in a map that answers each call from memory, and carries changes to the
 * keyring from a detached thread. Opening reads the token files first, then starts the thread,
 * which loads the keyring once and works through a queue of changed names until the store closes.
 * One mutex guards the map, the queue and the flags, and is released around keyring calls. The
 * thread shares ownership of the store, so closing can swap in a fresh one without waiting for a
 * stuck call.
 */
#include "engine/platform/CredentialStore.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/platform/Keyring.h"
#include "engine/platform/Platform.h"

namespace engine::CredentialStore {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kPatienceAtClose{1};
constexpr std::string_view kTokenExtension = ".token";

/// Shared with the keyring's thread, which may be stuck in a call long after the store was closed.
struct Store {
    fs::path folder;

    std::mutex mutex;
    std::condition_variable changed;
    /// A name without a secret was erased, so that the keyring's late answer does not bring it back.
    std::map<std::string, std::optional<std::string>, std::less<>> secrets;
    std::deque<std::string> unsynced;  ///< Names whose secret the keyring has yet to learn.
    bool loaded = true;
    bool syncing = false;  ///< The keyring's thread is running.
    bool closing = false;
};

// Never null, so the calls also work before `Open`; the empty folder then keeps the file functions
// from touching the disk.
std::shared_ptr<Store> current = std::make_shared<Store>();

// The name becomes part of a file name, so dots and slashes must not get through. The character is
// taken as unsigned because isalnum is undefined for negative values.
void RequirePlain(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain)) throw std::invalid_argument("Not a credential's name");
}

fs::path TokenFile(const Store& store, std::string_view name) {
    return store.folder / fmt::format("{}{}", name, kTokenExtension);
}

void RemoveTokenFile(const Store& store, std::string_view name) {
    std::error_code absent;
    if (!store.folder.empty()) fs::remove(TokenFile(store, name), absent);
}

// Writes a draft beside the file and renames it over the old one, so the file holds either the old
// token or the new one, whole. A failure is only printed, as the secret still lives in memory.
void WriteTokenFile(const Store& store, std::string_view name, std::string_view token) {
    if (store.folder.empty()) return;
    const fs::path file = TokenFile(store, name);
    // mkstemp makes a file that only the user can read from its first moment.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    const bool written = descriptor >= 0 && write(descriptor, token.data(), token.size()) == std::ssize(token);
    if (descriptor >= 0) close(descriptor);
    if (written && std::rename(draft.c_str(), file.c_str()) == 0) return;
    std::remove(draft.c_str());
    fmt::print(stderr, "Cannot write {}\n", file.string());
}

// Needs no lock, as it runs before the thread starts. Queuing each token offers it again to a
// keyring that did not take it in an earlier run. A leftover draft ends in six random characters
// instead of the extension, so it is skipped.
void ReadTokenFiles(Store& store) {
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(store.folder, unreadable)) {
        if (entry.path().extension() != kTokenExtension || !entry.is_regular_file(unreadable)) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        store.secrets[entry.path().stem()] = std::string(std::istreambuf_iterator<char>(file), {});
        store.unsynced.push_back(entry.path().stem());
    }
}

/// Tells the keyring about the oldest change. The lock is released while the keyring works.
void SyncNext(Store& store, std::unique_lock<std::mutex>& lock) {
    const std::string name = std::move(store.unsynced.front());
    store.unsynced.pop_front();
    // Takes the value of this moment, so a name queued twice is sent with its newest secret.
    const std::optional<std::string> secret = store.secrets[name];

    lock.unlock();
    const bool stored = secret && Keyring::Store(store.folder, name, *secret);
    // Reached for an erased name, and also when storing failed, so that the keyring does not keep
    // an outdated secret.
    if (!stored) Keyring::Clear(store.folder, name);
    lock.lock();

    // The secret may have changed while the lock was open. If "a" was sent as 1 and set to 2
    // meanwhile, the file now holds 2 and stays until the second entry in the queue is stored.
    if (stored && store.secrets[name] == secret) RemoveTokenFile(store, name);
}

void SyncWithKeyring(const std::shared_ptr<Store>& store) {
    // Called without the lock, because it may block for long while the main thread goes on reading
    // and setting.
    const auto stored = Keyring::LoadAll(store->folder);
    std::unique_lock lock(store->mutex);
    store->loaded = true;
    // Inserting leaves existing names alone, so whatever was set or read from a file meanwhile
    // wins over the keyring.
    if (stored) store->secrets.insert(stored->begin(), stored->end());
    // Without a keyring the thread ends here, and later changes are no longer queued.
    while (stored) {
        store->changed.wait(lock, [&] { return store->closing || !store->unsynced.empty(); });
        // Closing ends the loop only once the queue is empty, so pending changes are still
        // delivered.
        if (store->unsynced.empty()) break;
        SyncNext(*store, lock);
    }
    store->syncing = false;
    store->changed.notify_all();
}

void Remember(Store& store, std::string_view name, std::optional<std::string> secret) {
    store.secrets.insert_or_assign(std::string(name), std::move(secret));
    if (!store.syncing) return;
    store.unsynced.emplace_back(name);
    store.changed.notify_all();
}

}  // namespace

void Open(const fs::path& folder) {
    Close();
    current->folder = fs::absolute(folder);
    ReadTokenFiles(*current);
    if (Platform::IsSandboxed()) return;
    // Both flags are set before the thread exists; set later, they could overwrite what it
    // reports.
    current->loaded = false;
    current->syncing = true;
    std::thread(SyncWithKeyring, current).detach();
}

void Close() {
    const std::shared_ptr<Store> store = std::exchange(current, std::make_shared<Store>());
    std::unique_lock lock(store->mutex);
    store->closing = true;
    store->changed.notify_all();
    // Returns at once if no thread runs. After the time-out the thread may still finish its queue
    // on its own share of the store.
    store->changed.wait_for(lock, kPatienceAtClose, [&] { return !store->syncing; });
}

bool IsLoaded() {
    const std::scoped_lock lock(current->mutex);
    return current->loaded;
}

std::optional<std::string> Get(std::string_view name) {
    RequirePlain(name);
    const std::scoped_lock lock(current->mutex);
    const auto entry = current->secrets.find(name);
    return entry != current->secrets.end() ? entry->second : std::nullopt;
}

void Set(std::string_view name, std::string_view secret, Kind kind) {
    RequirePlain(name);
    const std::scoped_lock lock(current->mutex);
    // The file comes first and goes again once a keyring has the token, so that no moment can lose it.
    if (kind == Kind::Token) WriteTokenFile(*current, name, secret);
    Remember(*current, name, std::string(secret));
}

void Erase(std::string_view name) {
    RequirePlain(name);
    const std::scoped_lock lock(current->mutex);
    RemoveTokenFile(*current, name);
    Remember(*current, name, std::nullopt);
}

}  // namespace engine::CredentialStore
