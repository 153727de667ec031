/*
 * Carries out a save on an asynchronous task and hands its outcome back through a single future.
 * HoldPrefs collects the preferences first, Start then launches Write, which commits them together
 * with the rows, and TakeResult must collect the outcome before the next round may begin.
 */
#include "persistence/SaveWriter.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "persistence/store/SaveFiles.h"

namespace {

/// A copy that could not be made takes nothing from the save.
void KeepPair(SaveFiles& files) {
    try {
        files.KeepPair();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game was saved, but no copy of the save was kept: {}\n", error.what());
    }
}

SaveWriter::Result Write(const std::function<void()>& writeRows) {
    try {
        SaveFiles& files = SaveFiles::Current();
        files.Transact(PrefsStore::Hold::Save, writeRows);
        // The copy is made only after the transaction has succeeded, and its failure is just
        // logged, so the result still says saved.
        KeepPair(files);
        files.ReleaseDatabase();
        return {.saved = true};
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "The game was not saved: {}\n", error.what());
        return {.error = error.what(), .cause = error.GetCause()};
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game was not saved: {}\n", error.what());
        return {.error = error.what()};
    }
}

}  // namespace

SaveWriter::~SaveWriter() {
    // Waiting comes first so that a running save can still commit the held preferences; discarding
    // them earlier would pull them out from under it.
    Wait();
    PrefsStore::Instance().Discard(PrefsStore::Hold::Save);
}

void SaveWriter::HoldPrefs(const std::function<void()>& snapshot) {
    RequireIdle();
    const PrefsStore::HoldScope holding(PrefsStore::Hold::Save);
    snapshot();
}

void SaveWriter::Start(std::function<void()> writeRows) {
    RequireIdle();
    PrefsStore::Instance().EndFrame();
    outcome = std::async(std::launch::async, Write, std::move(writeRows));
}

std::optional<SaveWriter::Result> SaveWriter::TakeResult() {
    if (!Busy() || outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // Taking the value empties the future, which turns Busy false and lets the next HoldPrefs or
    // Start through.
    return outcome.get();
}

void SaveWriter::Wait() const {
    if (Busy()) outcome.wait();
}

void SaveWriter::RequireIdle() const {
    // Until its result is known nobody can tell whether the earlier save's rows must be handed over again.
    if (Busy()) throw std::logic_error("A save was begun before the result of the last one was taken");
}
