/*
 * Lights the fire place when the player walks in with a burning torch, and moves the stage on
 * after the burning. The trigger leads to StartFire, which tests all conditions and starts
 * EndFire; isFire marks the time between.
 */
#include "quests/mountains/HideTaskGaoshanNeedFire.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "level/WeatherManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/GaoshanStones.h"

using namespace GaoshanStones;

void HideTaskGaoshanNeedFire::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("fireObjs", fireObjs);
    field.State("isFire", isFire);
}

void HideTaskGaoshanNeedFire::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status,
                                     bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    // Past Found the fire has burnt already, so the base class's showing is undone.
    if (PlaysHere() && Current() > Found) Owner().SetActive(false);
}

void HideTaskGaoshanNeedFire::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && !isFire && PlaysHere()) StartFire();
}

void HideTaskGaoshanNeedFire::StartFire() {
    // The level kClear and those below it count as dry.
    const bool dry = WeatherManager::instance->level <= WeatherManager::kClear;
    if (Current() != Found || isFire || !dry || !ToolManager::instance->toolHuoba->IfHuobaFire()) return;
    for (const auto& flame : fireObjs) flame->SetActive(true);
    // Set before the wait, so that walking in again during the 7 seconds does not start a second
    // EndFire.
    isFire = true;
    Start(EndFire());
}

engine::Sequence HideTaskGaoshanNeedFire::EndFire() {
    co_await engine::Seconds(kBurnSeconds);
    // The stage moves on only now, not at the lighting.
    HideTaskManager::instance->SetTaskToEnd(HideTask::GaoshanStones, FireBurnt);
    Owner().SetActive(false);
}
