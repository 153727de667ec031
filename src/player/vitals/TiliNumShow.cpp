/*
 * Turns a stat and its total into a bar fill and a label of whole numbers.
 */
#include "player/vitals/TiliNumShow.h"

#include <fmt/format.h>

#include "engine/Basics.h"

void TiliNumShow::Bind(engine::Fields& field) {
    field("showNum", showNum);
    field("fill", fill);
}

void TiliNumShow::ShowTinengNum(float myTineng, float total) {
    const float value = std::max(std::min(myTineng, total), 0.f);
    // An empty stat skips the division, so a total of 0 gives an empty bar.
    fill->fill = value > 0 ? value / total : 0;
    const std::pair numbers{static_cast<int>(value), static_cast<int>(total)};
    // The label is rewritten only when a whole number changes; 12.9 to 12.1 leaves it alone.
    if (std::exchange(shown, numbers) != numbers) showNum->text = fmt::format("{} / {}", numbers.first, numbers.second);
}
