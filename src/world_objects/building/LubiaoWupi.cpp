/*
 * Puts a standing signpost on the map, turns its vane to the wind of the day, and gives its slabs
 * back when it is taken apart.
 */
#include "world_objects/building/LubiaoWupi.h"

#include "engine/Basics.h"
#include "level/MapManager.h"
#include "player/vitals/HealthManager.h"
#include "world_objects/Yield.h"
#include "world_objects/building/Wind.h"

namespace {

constexpr int kSlabsSalvaged = 2;

}  // namespace

void LubiaoWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field.Optional("vane", vane);
}

void LubiaoWupi::OnFrame() {
    if (!vane || !buildFinished) return;
    const int today = HealthManager::instance->dayNum;
    // checkPutDay starts empty, which differs from every day, so the vane is set on the first
    // frame after building and then only when the day changes.
    if (std::exchange(checkPutDay, today) != today) vane->SetScale(ScaleFacing(WindOfDay(today)));
}

void LubiaoWupi::OnStanding() {
    if (MapManager::instance) MapManager::instance->BuildLubiaoShowIcon(nameTag, Position());
}

void LubiaoWupi::HuishouLubiao() {
    if (Yield::CheckRoom(kSlabsSalvaged)) DoShared(Doing::Fenjie);
}

void LubiaoWupi::SyncDoingFenjie() {
    Recycle({{Wuping::Shiban, kSlabsSalvaged}});
}
