/*
 * Keeps the settled values, the edits held for a transaction and the keys the disk still lacks. An
 * ordinary edit settles and is noted for the frame; EndFrame makes it due, ToWrite offers it to
 * the writer and Committed drops it once stored. Held edits are laid over the settled value by
 * Get, and settle in Committed or vanish in Discard. The private helpers Settled and Settle expect
 * the mutex to be locked already.
 */
#include "persistence/store/PrefsStore.h"

#include <utility>

#include "engine/Math.h"

namespace {

// One for each thread, so a transaction on one thread does not capture the edits of another.
thread_local PrefsStore::Hold currentHold = PrefsStore::Hold::None;

}  // namespace

PrefsStore::HoldScope::HoldScope(Hold hold) : outer(std::exchange(currentHold, hold)) {}

PrefsStore::HoldScope::~HoldScope() {
    currentHold = outer;
}

PrefsStore& PrefsStore::Instance() {
    // Never destroyed: scenes and files that are closed at exit still use it.
    static PrefsStore& store = *new PrefsStore;
    return store;
}

PrefsStore::Hold PrefsStore::CurrentHold() {
    return currentHold;
}

void PrefsStore::Reset(Values stored) {
    const std::scoped_lock lock(mutex);
    settled = std::move(stored);
    held.clear();
    changedThisFrame.clear();
    due.clear();
}

std::optional<PrefsStore::Value> PrefsStore::Get(std::string_view key) const {
    const std::scoped_lock lock(mutex);
    std::optional<Value> value = Settled(key);
    for (const Edit& edit : held) {
        // Edits apply in the order they were made: over a settled 5, a held set to 10 and then an
        // added 3 read as 13.
        if (edit.key == key) edit.ApplyTo(value);
    }
    return value;
}

void PrefsStore::Set(std::string_view key, std::optional<Value> value) {
    Record({.key = std::string(key), .value = std::move(value), .hold = currentHold});
}

void PrefsStore::Add(std::string_view key, int amount) {
    Record({.key = std::string(key), .value = amount, .adds = true, .hold = currentHold});
}

bool PrefsStore::EndFrame() {
    const std::scoped_lock lock(mutex);
    // Takes the settled value without held edits; a deleted key becomes an entry with no value.
    for (const std::string& key : changedThisFrame) due[key] = Settled(key);
    changedThisFrame.clear();
    // Entries of an earlier write that failed are still here, so this stays true until they are
    // stored.
    return !due.empty();
}

PrefsStore::Changes PrefsStore::ToWrite(Hold hold) const {
    const std::scoped_lock lock(mutex);
    Changes changes;
    for (const Edit& edit : held) {
        // A key's first edit starts from its settled value and later ones from the result so far:
        // 5 with 1 and 2 added gives 6, then 8.
        if (edit.hold == hold) edit.ApplyTo(changes.try_emplace(edit.key, Settled(edit.key)).first->second);
    }
    // Inserting skips keys that are present, so the result of a held edit wins over the older due
    // value.
    changes.insert(due.begin(), due.end());
    return changes;
}

void PrefsStore::Committed(Hold hold, const Changes& written) {
    const std::scoped_lock lock(mutex);
    std::vector<Edit> stillHeld;
    for (Edit& edit : held) {
        if (edit.hold != hold) {
            stillHeld.push_back(std::move(edit));
            continue;
        }
        // A set that commits replaces what came before it, including amounts under another hold.
        // An older added 2 would otherwise turn a committed 10 into 12.
        if (!edit.adds) std::erase_if(stillHeld, [&](const Edit& older) { return older.key == edit.key; });
        Settle(edit);
        // Made due first and cleared below only if this very value was written. If 8 was written
        // and 1 was added meanwhile, 9 stays due.
        due[edit.key] = Settled(edit.key);
    }
    held = std::move(stillHeld);

    // A key that changed again while the disk was being written stays due.
    for (const auto& [key, value] : written) {
        const auto entry = due.find(key);
        if (entry != due.end() && entry->second == value) due.erase(entry);
    }
}

void PrefsStore::Discard(Hold hold) {
    const std::scoped_lock lock(mutex);
    std::erase_if(held, [&](const Edit& edit) { return edit.hold == hold; });
}

void PrefsStore::Edit::ApplyTo(std::optional<Value>& target) const {
    if (!adds) {
        target = value;
        return;
    }
    // A missing value or a text counts as 0, so adding to it leaves just the amount.
    const int* before = target ? std::get_if<int>(&*target) : nullptr;
    target = engine::SaturatingSum(before ? *before : 0, std::get<int>(*value));
}

void PrefsStore::Record(Edit edit) {
    const std::scoped_lock lock(mutex);
    if (edit.hold == Hold::None && edit.adds) {
        // An amount added to a value that is itself held shares that value's fate.
        const auto base = std::ranges::find_if(held, [&](const Edit& e) { return e.key == edit.key && !e.adds; });
        // Settled at once, the amount would be lost: over a settled 5 with a held set to 10,
        // adding 1 would settle 6, which the commit then replaces by 10. Held, it gives 11.
        if (base != held.end()) edit.hold = base->hold;
    }
    if (edit.hold != Hold::None) {
        held.push_back(std::move(edit));
        return;
    }
    // An ordinary set or delete removes the key's edits under every hold, which would otherwise go
    // on covering the new value.
    const bool overrules = !edit.adds && std::erase_if(held, [&](const Edit& e) { return e.key == edit.key; }) > 0;
    // A save that is being written may still store the overruled value, so the key is due even if nothing changed.
    if (Settle(edit) || overrules) changedThisFrame.insert(edit.key);
}

std::optional<PrefsStore::Value> PrefsStore::Settled(std::string_view key) const {
    const auto entry = settled.find(key);
    return entry != settled.end() ? std::optional(entry->second) : std::nullopt;
}

bool PrefsStore::Settle(const Edit& edit) {
    const std::optional<Value> before = Settled(edit.key);
    std::optional<Value> after = before;
    edit.ApplyTo(after);
    if (after) {
        settled.insert_or_assign(edit.key, *after);
    } else {
        settled.erase(edit.key);
    }
    // Setting a key to the value it already has answers false, so it causes no write by itself.
    return after != before;
}
