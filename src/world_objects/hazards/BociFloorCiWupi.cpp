/*
 * Takes hurtNum health from a player who enters without shoes; the cost falls once per entry, so
 * standing still on the thorns adds nothing more.
 */
#include "world_objects/hazards/BociFloorCiWupi.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/people/Wardrobe.h"
#include "player/vitals/HealthManager.h"

void BociFloorCiWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("hurtNum", hurtNum);
}

void BociFloorCiWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || survivor::Outfit().IsWearShoe()) return;
    HealthManager::instance->CostTineng(TinengChange::HealthChange, hurtNum);
}
