/*
 * Fills both bars, hangs them on a target and hides them after three seconds.
 */
#include "animals/family/NpcBloodBox.h"

#include <algorithm>

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"

namespace {

constexpr float kShowSeconds = 3;
constexpr float kShortestBar = 0.1f;

}  // namespace

void NpcBloodBox::Bind(engine::Fields& field) {
    field("shiwuRect", shiwuRect);
    field("waterRect", waterRect);
    field("anchor", anchor);
}

void NpcBloodBox::ShowBlood(float shiwuBili, float waterBili, engine::Ref<engine::Object> bloodTarget) {
    // An empty need still shows a tenth of the bar.
    shiwuRect->fill = std::max(shiwuBili, kShortestBar);
    waterRect->fill = std::max(waterBili, kShortestBar);
    anchor->target = bloodTarget;
    Owner().SetActive(true);
    // Drops the countdown of an earlier showing, which would otherwise hide these bars too soon.
    StopSequences();
    After(kShowSeconds, [this] { HideBlood(); });
}
