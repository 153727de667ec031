/*
 * Moves SecretWater from Unfound to Found when the player enters the trigger; at later stages
 * entering changes nothing, so the stage never drops back.
 */
#include "quests/africa/HideTaskEmptyWaterEnity.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"
#include "quests/africa/SecretWater.h"

void HideTaskEmptyWaterEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && SecretWater::Current() == SecretWater::Unfound)
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::SecretWater, SecretWater::Found);
}
