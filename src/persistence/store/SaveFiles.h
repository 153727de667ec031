#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "persistence/store/DbAccess.h"
#include "persistence/store/PrefsFile.h"
#include "persistence/store/PrefsStore.h"

/// The two files of a data folder behind one connection, so that one transaction can span both: the preferences,
/// open throughout, and the save database, attached when it is needed. One re-entrant lock orders all threads.
///
/// Each transaction that writes rows stamps both files with the same new generation. Where a start finds two
/// different stamps, a save was cut off and its journals were lost; it then returns to the pair of copies that the
/// last good save kept.
class SaveFiles {
public:
    /// The connection with the save database attached and up to date. It holds the lock while it lives.
    class Lease {
    public:
        DbAccess* operator->() const { return &db; }
        DbAccess& operator*() const { return db; }

    private:
        friend SaveFiles;
        explicit Lease(SaveFiles& files) : lock(files.mutex), db(files.db) {}

        std::unique_lock<std::recursive_mutex> lock;
        DbAccess& db;
    };

    /// The files between `Storage::Open` and `Storage::Close`; null outside.
    static std::unique_ptr<SaveFiles>& Opened();
    /// Throws DatabaseError while none are open.
    static SaveFiles& Current();

    /// Opens the preferences, and looks once at the save database to find a mismatch or a lost pair of files: both are
    /// told as notices.
    explicit SaveFiles(const std::filesystem::path& folder);
    /// Writes the preferences that are still due.
    ~SaveFiles();

    Lease Rows();
    const std::filesystem::path& DatabasePath() const { return databasePath; }
    /// Does nothing inside a transaction.
    void ReleaseDatabase();

    /// Commits what `work` writes with the preferences under `hold`, or throws and commits nothing.
    /// Inside another transaction it is only a step of that one.
    void Transact(PrefsStore::Hold hold, const std::function<void()>& work);
    /// Whether the calling thread is inside `Transact`.
    bool InTransaction();

    void EndOfFrame();

    /// Copies both files, as the last save left them, beside them; the copies of earlier saves go. On the save thread,
    /// after a save. Throws DatabaseError or a file system error, which leaves the earlier copies.
    void KeepPair();

private:
    void LookAtDatabase();
    bool HoldsAWorld();
    void KeepOrphanedDatabase();
    std::optional<int> StampOfDatabase();
    std::optional<int> StampOfPrefs() const;
    void ReturnToKeptPair();
    void Stamp(const PrefsStore::Changes& changes);
    void Attach();
    void Commit(PrefsStore::Hold hold, const std::function<void()>& work);
    bool FlushPrefs();
    void FlushInBackground(std::stop_token stop);

    PrefsStore& prefs = PrefsStore::Instance();
    const std::filesystem::path databasePath, prefsPath;
    PrefsFile::Found found;

    std::recursive_mutex mutex;
    DbAccess db;
    bool attached = false;
    bool ready = false;         ///< Attached, sound and up to date.
    bool checked = false;       ///< The save database was found sound in this run.
    bool flushFailing = false;  ///< Reported already.

    std::mutex wakeMutex;
    std::condition_variable_any wake;
    bool flushWanted = false;
    std::jthread flusher;
};
