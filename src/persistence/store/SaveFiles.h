#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "persistence/store/DbAccess.h"
#include "persistence/store/PrefsStore.h"

/// The two files of a data folder behind one connection, so that one transaction can span both: the preferences,
/// open throughout, and the save database, attached when it is needed. One re-entrant lock orders all threads.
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

private:
    void Attach();
    void Commit(PrefsStore::Hold hold, const std::function<void()>& work);
    bool FlushPrefs();
    void FlushInBackground(std::stop_token stop);

    PrefsStore& prefs = PrefsStore::Instance();
    const std::filesystem::path databasePath;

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
