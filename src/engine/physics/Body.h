#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes an object that scripts move respect solids: after every step, its own solid colliders are pushed out of those
/// that block, along the ground. There is no gravity, and its height is never touched.
class Body : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;

    /// Adds to a velocity that fades within about a second.
    void AddImpulse(Vec3 impulse);

    /// A kinematic body is neither pushed nor moved by impulses. It still has its contacts.
    bool kinematic = false;
    float mass = 1;
    Vec3 velocity{0};

private:
    friend class ContactWorld;

    std::vector<Ref<Collider>> colliders;
};

}  // namespace engine
