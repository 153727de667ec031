#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"

/// How each kind of world object is treated. A kind is the whole number, held as a float, that starts a line of a
/// level's placement resource. The tables are compile-time constants, so any thread may read them at any time.
namespace PlaceConstants {

class KindList {
public:
    constexpr explicit KindList(std::span<const float> kinds) : kinds(kinds) {}

    constexpr bool contains(float kind) const { return std::ranges::find(kinds, kind) != kinds.end(); }
    constexpr auto begin() const { return kinds.begin(); }
    constexpr auto end() const { return kinds.end(); }

private:
    std::span<const float> kinds;
};

template <class Value>
struct KindRow {
    float kind;
    Value value;
};

/// A view of rows that are sorted by kind.
template <class Value>
class KindMap {
public:
    constexpr explicit KindMap(std::span<const KindRow<Value>> rows) : rows(rows) {}

    constexpr std::optional<Value> Find(float kind) const {
        const auto row = std::ranges::lower_bound(rows, kind, {}, &KindRow<Value>::kind);
        return row != rows.end() && row->kind == kind ? std::optional(row->value) : std::nullopt;
    }
    constexpr bool contains(float kind) const { return Find(kind).has_value(); }
    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() const { return rows.end(); }

private:
    std::span<const KindRow<Value>> rows;
};

/// The fewest and the most days until a taken object comes back.
struct FlushDays {
    int min, max;
};

/// The template of every kind. A placement line of any other kind is ignored.
extern const KindMap<std::string_view> prefabMap;
/// The kinds that live in the save. All others are built from the placement resource on every visit.
extern const KindMap<FlushDays> flushMap;
/// The kinds that put a marker on the small map when shown.
extern const KindMap<MapThing> mapTag;

/// Movable kinds, whose first position is saved beside the current one.
extern const KindList needSaveOldPos;
/// Bird homes: their scale field holds the number of a bird path.
extern const KindList birdBirth;
/// Created with the level and never streamed: waters, maze walls, soil plots and quest objects.
extern const KindList alwaysShow;
/// Taken from the placement resource until the level has plant rows, even after the first visit.
extern const KindList plantsThings;
/// The soil (nitu) plots.
extern const KindList nituThings;

/// What the where-is-it finder offers on the training level.
extern const std::span<const Wuping> trainCouldFindWuping;

/// The kinds that yield an item; empty for an item that the where-is-it finder does not know.
std::span<const float> couldFindWuping(Wuping item);
/// The template of the home from which an animal raids the camp; none for one that does not raid.
std::optional<std::string_view> animalMap(Animals animal);

}  // namespace PlaceConstants
