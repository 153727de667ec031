#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SavedCounts.h"
#include "core/WupingCounts.h"

/// One kind's count went from `before` to `after`, which differ.
struct BagChange {
    Wuping kind;
    int before;
    int after;

    bool IsGain() const { return after > before; }
    int Gained() const { return after - before; }
};

/// What the survivor carries, as units of each item kind (wuping), and how many units fit. It refuses nothing:
/// whoever adds asks HasRoomFor first. Adding and taking tell every listener of the change, in the order in which they
/// registered; a change that a listener makes is told once the one before it has reached everybody. Restoring a save
/// tells nobody, so that loading cannot be mistaken for finding. It knows none of its listeners. Main thread only.
class Bag {
public:
    using Listener = std::function<void(const BagChange&)>;

    /// No kind holds more, so that neither a count nor the units of all kinds together can overflow. Reading a save
    /// holds a count at the same.
    static constexpr int kMostOfAKind = ::kMostOfAKind;
    static constexpr int kFirstCapacity = 30;

    void Listen(Listener listener);

    /// A negative number takes, down to none.
    void Add(Wuping kind, int num);
    /// Takes at most what is held.
    void Take(Wuping kind, int num);
    int Count(Wuping kind) const;
    /// An entry stays when its count falls to 0, so that kinds keep the order in which they first came.
    const WupingCounts& Counts() const { return counts; }

    int Units() const { return units; }
    int Capacity() const { return capacity; }
    bool HasRoomFor(int num) const { return units + num <= capacity; }
    void Enlarge(int by) { capacity += by; }

    /// The save's text, such as "Shiban:2,BigLeaf:1", or none when the bag is empty.
    std::optional<std::string> SaveText() const;
    /// Replaces the contents with a save's text. Malformed entries, unknown kinds and counts below 1 are left out.
    void Restore(std::string_view text);

private:
    static int Clamp(long long count);

    void SetCount(Wuping kind, int count);
    void Tell(const BagChange& change);

    WupingCounts counts;
    int units = 0;
    int capacity = kFirstCapacity;
    std::vector<Listener> listeners;
    std::vector<BagChange> untold;  ///< Changes made while the listeners were being told.
    bool telling = false;
};
