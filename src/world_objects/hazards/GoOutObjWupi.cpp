/*
 * Moves a player who touches it to the level's starting position and calls TestResetClearTime;
 * with no level definition it does nothing.
 */
#include "world_objects/hazards/GoOutObjWupi.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "level/BasePlace.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"

void GoOutObjWupi::OnTriggerEnter(engine::Collider& other) {
    PlaceManager& level = *PlaceManager::instance;
    if (!other.HasTag(Tags::Player) || !level.Definition()) return;
    PeoplePlayer::instance->Owner().SetPosition(level.Definition()->GetPeoplePos());
    level.TestResetClearTime();
}
