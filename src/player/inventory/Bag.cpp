/*
 * Keeps how many units of each kind are held and the sum over all kinds. Adding and taking both
 * end in SetCount, which moves the sum by the difference and hands a real change to Tell. Tell
 * delivers from one queue, so a change made by a listener waits for its turn. Restore writes
 * counts and sum itself and so bypasses the listeners.
 */
#include "player/inventory/Bag.h"

#include <algorithm>
#include <utility>

#include <fmt/ranges.h>

#include "engine/Enum.h"

void Bag::Listen(Listener listener) {
    listeners.push_back(std::move(listener));
}

void Bag::Add(Wuping kind, int num) {
    // Widened before the addition, so that a large sum reaches Clamp instead of overflowing an
    // int. With 3 held, adding -5 gives -2, which becomes 0.
    SetCount(kind, Clamp(static_cast<long long>(Count(kind)) + num));
}

void Bag::Take(Wuping kind, int num) {
    if (num > 0) SetCount(kind, std::max(Count(kind) - num, 0));
}

int Bag::Count(Wuping kind) const {
    const auto entry = counts.find(kind);
    return entry == counts.end() ? 0 : entry->second;
}

int Bag::Clamp(long long count) {
    return static_cast<int>(std::clamp<long long>(count, 0, kMostOfAKind));
}

void Bag::SetCount(Wuping kind, int count) {
    // Creates the entry of a new kind, even for a count of 0.
    const int before = std::exchange(counts[kind], count);
    if (before == count) return;
    units += count - before;
    Tell({kind, before, count});
}

void Bag::Tell(const BagChange& change) {
    untold.push_back(change);
    if (telling) return;
    telling = true;
    // Also when a listener throws, so that the next change is told.
    const struct Done {
        Bag& bag;
        ~Done() {
            bag.untold.clear();
            bag.telling = false;
        }
    } done{*this};
    // By index: a listener may register another or change the bag while it is being told.
    for (size_t next = 0; next < untold.size(); ++next) {
        // A copy, since a listener's own change may grow the queue and move its elements.
        const BagChange told = untold[next];
        for (size_t listener = 0; listener < listeners.size(); ++listener) listeners[listener](told);
    }
}

std::optional<std::string> Bag::SaveText() const {
    std::vector<std::string> entries;
    for (const auto& [kind, count] : counts) {
        if (count > 0) entries.push_back(fmt::format("{}:{}", engine::NameOf(kind), count));
    }
    if (entries.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(entries, ","));
}

void Bag::Restore(std::string_view text) {
    counts.clear();
    units = 0;
    for (const auto& [name, count] : ParseCounts(text)) {
        const std::optional<Wuping> kind = engine::ParseEnum<Wuping>(name);
        if (!kind || count <= 0) continue;
        // Should a kind come up twice, as 2 and then 3, it ends at 5 and units grows by only 3 the
        // second time.
        const int held = Clamp(static_cast<long long>(Count(*kind)) + count);
        units += held - std::exchange(counts[*kind], held);
    }
}
