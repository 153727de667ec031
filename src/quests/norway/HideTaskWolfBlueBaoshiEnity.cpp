/*
 * Offers a gem for pick up while the TreasureMap task waits at its wolf step. Trigger and pick up
 * both ask Wanted, and taking the gem moves the task from 1 to 2, which closes the offer elsewhere
 * too.
 */
#include "quests/norway/HideTaskWolfBlueBaoshiEnity.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"
#include "world_objects/Yield.h"

namespace {

constexpr int kWaitsForTheWolf = 1;

bool Wanted() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) == kWaitsForTheWolf;
}

}  // namespace

void HideTaskWolfBlueBaoshiEnity::Bind(engine::Fields& field) {
    field("buttons", buttons);
}

void HideTaskWolfBlueBaoshiEnity::OnEnable() {
    buttons->SetActive(false);
}

void HideTaskWolfBlueBaoshiEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && Wanted()) buttons->SetActive(true);
}

void HideTaskWolfBlueBaoshiEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void HideTaskWolfBlueBaoshiEnity::GetWolfBlueBaoshi() {
    // Without room for one item the object stays, so the player can come back for it.
    if (!Yield::CheckRoom(1)) return;
    if (Wanted()) {
        Yield::Give({{Wuping::BlueDiamoned, 1}});
        HideTaskManager::instance->SetTaskToEnd(HideTask::TreasureMap, kWaitsForTheWolf + 1);
    }
    // Also reached when the gem is no longer wanted: the object then vanishes and gives nothing.
    Owner().Destroy();
}
