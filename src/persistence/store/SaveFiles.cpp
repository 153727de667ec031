#include "persistence/store/SaveFiles.h"

#include <chrono>

#include <fmt/format.h>

#include "core/tables/Releases.h"
#include "engine/platform/Platform.h"
#include "persistence/DatabaseError.h"
#include "persistence/PrefsUtil.h"
#include "persistence/store/PrefsFile.h"
#include "persistence/store/Schema.h"

namespace {

using namespace std::chrono_literals;
using Hold = PrefsStore::Hold;

constexpr std::string_view kDatabaseName = "velunder_with_brannoc.db";
constexpr std::string_view kPrefsName = "preferences.db";

/// The rest between two flushes, so that a value that changes every frame does not keep the disk busy.
constexpr auto kFlushRest = 250ms;
constexpr auto kRetryRest = 2s;

}  // namespace

std::unique_ptr<SaveFiles>& SaveFiles::Opened() {
    static std::unique_ptr<SaveFiles> files;
    return files;
}

SaveFiles& SaveFiles::Current() {
    if (!Opened()) throw DatabaseError("No data folder is open");
    return *Opened();
}

SaveFiles::SaveFiles(const std::filesystem::path& folder)
    : databasePath(std::filesystem::absolute(folder / kDatabaseName)),
      db(PrefsFile::Open(std::filesystem::absolute(folder / kPrefsName), prefs)),
      flusher([this](std::stop_token stop) { FlushInBackground(stop); }) {}

SaveFiles::~SaveFiles() {
    flusher.request_stop();
    flusher.join();
    if (prefs.EndFrame()) FlushPrefs();
}

SaveFiles::Lease SaveFiles::Rows() {
    Lease lease(*this);
    if (ready) return lease;
    try {
        Attach();
    } catch (const DatabaseError& error) {
        ReleaseDatabase();
        throw DatabaseError(fmt::format("Cannot use the save database {}: {}", databasePath.string(), error.what()),
                            error.IsDamaged());
    }
    return lease;
}

void SaveFiles::Attach() {
    // The Android edition tells the player about a deleted file and waits for a backup, rather than start afresh.
    std::error_code unreadable;
    if (engine::Platform::IsAndroid() && PrefsUtil::GetGameVersion() >= Constants::VersionCurrent &&
        !std::filesystem::exists(databasePath, unreadable)) {
        throw DatabaseError("it has been deleted");
    }
    if (!attached) db.ExecuteNonQuery(fmt::format("ATTACH DATABASE ? AS {}", Schema::kName), {databasePath.string()});
    attached = true;
    db.PrepareForCommits(Schema::kName);
    if (!checked) db.CheckIntegrity(Schema::kName);
    checked = true;
    if (!Schema::IsCurrent(db)) Commit(Hold::Transaction, [&] { Schema::Migrate(db); });
    ready = true;
}

void SaveFiles::ReleaseDatabase() {
    const std::scoped_lock lock(mutex);
    if (!attached || db.InTransaction()) return;
    ready = false;
    try {
        db.ExecuteNonQuery(fmt::format("DETACH DATABASE {}", Schema::kName));
        attached = false;
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "The save database stays open: {}\n", error.what());
    }
}

void SaveFiles::Transact(Hold hold, const std::function<void()>& work) {
    const Lease lease = Rows();
    const bool isStep = db.InTransaction();
    try {
        isStep ? work() : Commit(hold, work);
    } catch (...) {
        // After a failure the next attempt opens the file anew, in case it was the file that went away.
        isStep ? db.SpoilTransaction() : ReleaseDatabase();
        throw;
    }
}

bool SaveFiles::InTransaction() {
    const std::scoped_lock lock(mutex);
    return db.InTransaction();
}

void SaveFiles::Commit(Hold hold, const std::function<void()>& work) {
    const PrefsStore::HoldScope holding(hold);
    try {
        db.Begin();
        work();
        const PrefsStore::Changes changes = prefs.ToWrite(hold);
        PrefsFile::Write(db, changes);
        db.Commit();
        prefs.Committed(hold, changes);
    } catch (...) {
        db.Rollback();
        // A save's preferences wait for the retry.
        if (hold == Hold::Transaction) prefs.Discard(hold);
        throw;
    }
}

void SaveFiles::EndOfFrame() {
    if (!prefs.EndFrame()) return;
    const std::scoped_lock lock(wakeMutex);
    flushWanted = true;
    wake.notify_one();
}

bool SaveFiles::FlushPrefs() {
    const std::scoped_lock lock(mutex);
    try {
        Commit(Hold::None, [] {});
        flushFailing = false;
    } catch (const DatabaseError& error) {
        if (!flushFailing) fmt::print(stderr, "Cannot write the preferences: {}\n", error.what());
        flushFailing = true;
    }
    return !flushFailing;
}

void SaveFiles::FlushInBackground(std::stop_token stop) {
    std::unique_lock lock(wakeMutex);
    while (wake.wait(lock, stop, [&] { return flushWanted; }) && !stop.stop_requested()) {
        flushWanted = false;
        lock.unlock();
        const bool flushed = FlushPrefs();
        lock.lock();
        wake.wait_for(lock, stop, flushed ? kFlushRest : kRetryRest, [] { return false; });
    }
}
