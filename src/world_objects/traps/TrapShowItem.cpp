/*
 * Fills one row from a trap's report and then counts it down. ShowTrapAnimals sets the picture,
 * distance and animal icons and activates the row; OnFrame fades it and deactivates it once its
 * time has run out.
 */
#include "world_objects/traps/TrapShowItem.h"

#include <cmath>

#include <fmt/format.h>

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "world_objects/traps/PreyTrapWupi.h"
#include "world_objects/traps/TrapShowManager.h"

void TrapShowItem::Bind(engine::Fields& field) {
    field("group", group);
    field("trapIcon", trapIcon);
    field("distanceText", distanceText);
    field("animalIcons", animalIcons);
}

void TrapShowItem::ShowTrapAnimals(const TrapShowing& report, float seconds) {
    if (!report.trap || report.trap->catchThings.empty()) return;
    trapIcon->sprite = report.icon;
    distanceText->text = fmt::format("{}m", std::lrint(report.distance));

    // Two of one animal and one of another take three icons. Units beyond the last icon are left
    // out, and icons left over are cleared so that no animal stays from an earlier report.
    auto next = animalIcons.begin();
    for (const auto& [animal, num] : report.trap->catchThings) {
        for (int unit = 0; unit < num && next != animalIcons.end(); ++unit) {
            (*next++)->sprite = BuildUtil::GetWupingSprite(animal);
        }
    }
    while (next != animalIcons.end()) (*next++)->sprite = {};

    group->alpha = 0;
    showingTime = seconds;
    Owner().SetActive(true);
}

void TrapShowItem::OnFrame() {
    showingTime -= engine::Time::Delta();
    // A second to fade in, and the last one to fade out.
    group->alpha = std::min({group->alpha + engine::Time::Delta(), showingTime, 1.f});
    if (showingTime <= 0) Owner().SetActive(false);
}
