/*
 * Moves gathered items into the bag and tells the displays and, where wanted, the tasks; CheckRoom
 * is a separate question that Give does not ask.
 */
#include "world_objects/Yield.h"

#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "player/inventory/HandWupingManager.h"
#include "progress/TaskManager.h"

int Yield::Total(const WupingCounts& items) {
    int total = 0;
    for (const auto& [kind, num] : items) total += num;
    return total;
}

bool Yield::CheckRoom(int units) {
    // CheckPagIsEnough answers true when the units do not fit, hence the negation. Zero units pass
    // even with a full bag.
    if (units == 0 || !HandWupingManager::instance->CheckPagIsEnough(units)) return true;
    LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
    return false;
}

void Yield::Give(const WupingCounts& items) {
    for (const auto& [kind, num] : items) HandWupingManager::instance->AddHandThing(kind, num);
    LookDetailNewManager::instance->GetSomeWuping(items);
}

void Yield::GiveAndReport(const WupingCounts& items) {
    Give(items);
    for (const auto& [kind, num] : items) TaskManager::instance->CheckGetSomeThing(kind, num);
}
