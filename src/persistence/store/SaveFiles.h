#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "persistence/store/DbAccess.h"
#include "persistence/store/PrefsFile.h"
#include "persistence/store/PrefsStore.h"

/// The two files of a data folder behind one connection, so that one transaction can span both: the preferences,
/// open throughout, and the save database, attached when it is needed. One re-entrant lock orders all threads.
///
/// Each transaction that writes rows stamps both files with the same new generation, and each save keeps a copy of
/// the pair. Where a start finds the two files missing, damaged or of different generations (a save cut off and bereft
/// of its journals), it returns to the newest whole pair of copies. A whole pair of copies is only ever replaced by
/// the copies of a state that was read from it or from a whole pair of files.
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

    /// Opens the preferences, and looks once at the save database to find a lost, damaged or mismatched pair of files,
    /// goes back to the kept pair where one is whole, and tells what it did as notices. The notice of going back is
    /// told again at each start until the player has dismissed it.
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

    /// Copies both files, as the last save left them, beside them; the copies of earlier saves go, and so does what
    /// copies cut off by a kill left. On the save thread, after a save. Throws DatabaseError or a file system error,
    /// which leaves the earlier copies. A whole pair that this run could not go back to is left as it is.
    void KeepPair();

private:
    /// What is wrong with the pair of files that a start found.
    enum class Fault {
        None,
        Lost,      ///< A file is missing, emptied or set aside, or lacks its stamp.
        Damaged,   ///< The save database cannot be read.
        Disagree,  ///< Both are stamped, with different generations.
    };

    void LookAtDatabase();
    void AttachFile();
    /// Attaches the save database where there is one. Reading every page of it is left to its first use where no
    /// copies are kept to go back to. Throws on errors other than damage, such as an unreadable disk.
    Fault FaultOfFiles(bool checkPages);
    std::string Describe(Fault fault);
    /// Newest first.
    std::vector<int> KeptGenerations() const;
    std::optional<int> NewestWholePair(const std::vector<int>& generations) const;
    bool HoldsAWorld();
    void KeepOrphanedDatabase();
    std::optional<int> StampOfDatabase();
    std::optional<int> StampOfPrefs() const;
    /// Copies the kept pair over both files and reads the preferences anew. Answers whether it did.
    bool ReturnToKeptPair(int generation, Fault fault);
    /// Removes what copies cut off by a kill left, which no later copy would.
    void RemoveLeftovers();
    void SetDatabaseAside();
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
    std::optional<int> spared;  ///< A whole kept pair that this run should have gone back to, but could not.

    std::mutex wakeMutex;
    std::condition_variable_any wake;
    bool flushWanted = false;
    std::jthread flusher;
};
