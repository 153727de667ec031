/*
 * Finds catalogue rows by binary search: for a missing key FindRow answers null and RowOf throws.
 */
#include "catalogue/CatalogueRows.h"

#include <stdexcept>

namespace {

// Needs the rows ascending by `column`; one out of order could be missed.
template <class Row, class Key>
const Row* Search(std::span<const Row> rows, Key Row::*column, Key key) {
    const auto row = std::ranges::lower_bound(rows, key, {}, column);
    // lower_bound stops at the first row not below the key, which for a missing key is a
    // neighbour.
    return row != rows.end() && (*row).*column == key ? &*row : nullptr;
}

template <class Row>
const Row& Required(const Row* row) {
    if (!row) throw std::out_of_range("The catalogue has no row for this number");
    return *row;
}

}  // namespace

const ItemRow* FindRow(Wuping item) {
    return Search(ItemRows(), &ItemRow::item, item);
}

const BuildRow& RowOf(BuildThing thing) {
    return Required(Search(BuildRows(), &BuildRow::thing, thing));
}

const TinengRow& RowOf(TinengChange stat) {
    return Required(Search(TinengRows(), &TinengRow::stat, stat));
}
