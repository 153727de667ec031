/*
 * Collects the reports of traps into a batch and hands them to the rows together. The first report
 * starts the timer, and showing the batch empties the list, so the next report starts a new one.
 */
#include "world_objects/traps/TrapShowManager.h"

#include "engine/Basics.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "world_objects/traps/PreyTrapWupi.h"
#include "world_objects/traps/TrapShowItem.h"

namespace {

constexpr float kGatheringSeconds = 3;

// Three seconds a report, held between 7 and 13, less 2: one report gives 5 seconds, three give 7,
// five or more give 11.
float SecondsToRead(size_t reports) {
    return std::clamp(3.f * reports, 7.f, 13.f) - 2;
}

}  // namespace

void TrapShowManager::Bind(engine::Fields& field) {
    field("trapItems", trapItems);
}

void TrapShowManager::OnCreate() {
    showOpen = PrefsUtil::GetShopThingStatus(ShopThing::TrapShowAnimal) > 0;
}

void TrapShowManager::AddAnimal(PreyTrapWupi& trap, engine::Sprite icon) {
    if (!showOpen) return;
    if (traps.empty()) After(kGatheringSeconds, [this] { ShowAllTraps(); });
    traps.push_back({icon, engine::Distance(trap.Position(), PeoplePlayer::instance->Position()), trap});
}

// Reports beyond the number of rows are dropped with the rest, though they still count towards the
// reading time.
void TrapShowManager::ShowAllTraps() {
    for (size_t i = 0; i < std::min(traps.size(), trapItems.size()); ++i) {
        trapItems[i]->ShowTrapAnimals(traps[i], SecondsToRead(traps.size()));
    }
    traps.clear();
}
