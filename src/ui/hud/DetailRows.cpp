/*
 * Lends out the lines in list order. When none has a second or less left, the first is
 * overwritten, so `rows` must not be empty.
 */
#include "ui/hud/DetailRows.h"

#include <algorithm>

#include "engine/Basics.h"
#include "ui/hud/DetailItem.h"

namespace hud {

void DetailRows::Bind(engine::Fields& field) {
    field("rows", rows);
}

::DetailItem& DetailRows::Next() {
    const auto free = std::ranges::find_if(rows, [](const auto& row) { return row->ifCanShow(); });
    return free != rows.end() ? **free : *rows.front();
}

}  // namespace hud
