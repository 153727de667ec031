#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"

/// How each kind of world object is treated. A kind is the whole number, held as a float, that starts a line of a
/// level's placement resource. The tables are compile-time constants, so any thread may read them at any time.
namespace PlaceConstants {

template <class Value>
struct KindRow {
    float kind;
    Value value;
};

template <class Value, std::size_t N>
constexpr bool IsSortedByKind(const KindRow<Value> (&rows)[N]) {
    return std::ranges::adjacent_find(rows, std::ranges::greater_equal{}, &KindRow<Value>::kind) == std::end(rows);
}

/// A view of rows that are sorted by kind, since these are searched for every object of a level.
template <class Value>
class KindMap {
public:
    constexpr explicit KindMap(std::span<const KindRow<Value>> rows) : rows(rows) {}

    /// Null for a kind without a row.
    constexpr const Value* Find(float kind) const {
        const auto row = std::ranges::lower_bound(rows, kind, {}, &KindRow<Value>::kind);
        return row != rows.end() && row->kind == kind ? &row->value : nullptr;
    }
    constexpr bool contains(float kind) const { return Find(kind) != nullptr; }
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
extern const Group<float> needSaveOldPos;
/// Bird homes: their scale field holds the number of a bird path.
extern const Group<float> birdBirth;
/// Created with the level and never streamed: waters, maze walls, soil plots and quest objects.
extern const Group<float> alwaysShow;
/// Tiles of open sea among those, which lie in rows and join edge to edge: each run of them along a row is built as
/// one object that covers the run and draws every tile's pictures.
extern const Group<float> seaRowTiles;
/// Taken from the placement resource until the level has plant rows, even after the first visit.
extern const Group<float> plantsThings;
/// The soil (nitu) plots.
extern const Group<float> nituThings;

/// The kinds that yield each item that the where-is-it finder knows.
extern const Table<Wuping, SmallList<float, 5>> couldFindWuping;
/// What the where-is-it finder offers on the training level.
extern const Group<Wuping> trainCouldFindWuping;
/// The animals that raid the camp, with the template of their home.
extern const Table<Animals, std::string_view> animalMap;

}  // namespace PlaceConstants
