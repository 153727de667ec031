#pragma once

#include "animals/BaseAI.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"

/// How fires, barriers and danger traps meet wolves, crocodiles and their like.
namespace Predators {

/// The predator whose body this is; none for anything else, also for its senses.
inline engine::Ref<BaseAI> Of(const engine::Collider& collider) {
    const bool isBody = !collider.IsTrigger() && (collider.HasTag(Tags::Wolf) || collider.HasTag(Tags::DaEyu));
    return isBody ? collider.Owner().GetInParents<BaseAI>() : nullptr;
}

/// Hurts it, and drives it off if it fears thorns (ci) and fire.
inline void Repel(BaseAI& predator, int damage, engine::Vec3 from) {
    predator.SetWolfDamage(damage, from);
    if (predator.GetIfHateCiAndFire()) predator.RunAboutCiAndFire();
}

}  // namespace Predators
