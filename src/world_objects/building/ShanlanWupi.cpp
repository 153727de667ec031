/*
 * Adds salvage to the ageing fence of the base class; the room check and the handover read the
 * same table, so they agree on the amount.
 */
#include "world_objects/building/ShanlanWupi.h"

#include "world_objects/Yield.h"

namespace {

WupingCounts SalvageOf(BuildThing fence) {
    switch (fence) {
        case BuildThing::ShanlanWood: return {{Wuping::Tengtiao, 1}, {Wuping::FireWood, 3}};
        case BuildThing::ShanlanStone: return {{Wuping::Shiban, 2}};
        // Any kind but wood and stone ends here.
        default: return {{Wuping::GoodSnow, 2}};
    }
}

}  // namespace

void ShanlanWupi::HuishouShanlan() {
    if (Yield::CheckRoom(Yield::Total(SalvageOf(buildThing)))) DoShared(Doing::Fenjie);
}

void ShanlanWupi::SyncDoingFenjie() {
    Recycle(SalvageOf(buildThing));
}
