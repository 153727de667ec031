#pragma once

#include <functional>

/// Makes the Nth write of SQLite go wrong: writing, truncating, syncing and deleting all count. It sees the files
/// opened after its creation, so create it before `Storage::Open`. It also skips the waiting in a sync.
class WriteFaults {
public:
    enum class Fault {
        FailOnce,
        FailFromThenOn,  ///< As a full disk does, until `Disarm`.
        Kill,            ///< Only inside `RunInChildProcess`.
        ReadOnlyFolder,  ///< No journal can be made, whatever the count.
    };

    WriteFaults();
    ~WriteFaults();
    WriteFaults(const WriteFaults&) = delete;
    WriteFaults& operator=(const WriteFaults&) = delete;

    /// Counts from now; the first write is number 1.
    void Arm(Fault fault, int nthWrite);
    /// Answers whether the Nth write was reached. A sweep ends when it no longer is.
    bool Disarm();
};

/// Runs `work` in a copy of this process, which must have no other thread, and answers whether it was killed.
/// Throws if it ended in any other abnormal way.
bool RunInChildProcess(const std::function<void()>& work);
