/*
 * Collects the colliders that ContactWorld pushes out of solids, and turns impulses into velocity.
 */
#include "engine/physics/Body.h"

#include "engine/assets/Fields.h"
#include "engine/physics/ContactWorld.h"

namespace engine {

void Body::Bind(Fields& field) {
    field("kinematic", kinematic);
    field("mass", mass);
}

void Body::OnEnable() {
    velocity = Vec3(0);
    // Filled only here: a collider added later is not pushed out until the next enabling.
    colliders.clear();
    for (const auto& component : Owner().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) colliders.emplace_back(collider);
    }
    ContactWorld::Get().Add(*this);
}

void Body::AddImpulse(Vec3 impulse) {
    if (!kinematic) velocity += impulse / mass;
}

}  // namespace engine
