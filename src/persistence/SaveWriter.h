#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "persistence/DatabaseError.h"

/// Makes one save's preferences and rows durable together, on a thread of its own. A level owns one and uses it from
/// the main thread:
///
///     writer.HoldPrefs([&] { SaveMyPersonalData(); });
///     writer.Start([tasks, level] { SqliteUtil::SaveMyTasks(tasks, level); });
///     ...
///     if (const auto result = writer.TakeResult()) ...
///
/// After a failure nothing of the save is on disk. Its preferences stay held and go out with the next save, so gold
/// added once must not be added again; its rows are the caller's to keep and hand over again.
class SaveWriter {
public:
    struct Result {
        bool saved = false;
        std::string error;
        DatabaseError::Cause cause = DatabaseError::Cause::Other;  ///< Of a failure.
    };

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    /// Waits for a running save, then takes back the preferences that no save has made durable.
    ~SaveWriter();

    /// Runs `snapshot` now. The preferences it writes read back at once, but reach the disk only with a save's rows.
    /// Not while `Busy`.
    void HoldPrefs(const std::function<void()>& snapshot);
    /// Runs `writeRows` on the save thread, in one transaction with the held preferences. It must own all it uses.
    /// A failed SqliteUtil call or an exception fails the save. Not while `Busy`.
    void Start(std::function<void()> writeRows);

    /// From `Start` until the result has been taken.
    bool Busy() const { return outcome.valid(); }
    /// The result, once; none while the save runs. What `writeRows` stored in memory is safe to read from then on.
    std::optional<Result> TakeResult();
    /// Blocks until a running save has ended, so that `TakeResult` gives its result.
    void Wait() const;

private:
    void RequireIdle() const;

    std::future<Result> outcome;
};
