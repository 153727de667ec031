/*
 * Turns a collider's settings, shape and object scale into the Volume that ContactWorld tests, and
 * passes contacts on to the object's components. Moving or resizing only marks the collider
 * through Reshape; ContactWorld calls Measure when it next brings its trees up to date, so several
 * changes before that cost one measurement.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/Components.h"
#include "engine/assets/Fields.h"
#include "engine/physics/ContactWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void Collider::Bind(Fields& field) {
    field("center", center);
    field("trigger", trigger);
    field("blocks", blocks);
    field("raysOnly", raysOnly);
    field("scenery", scenery);
    field("swept", swept);
}

void Collider::OnEnable() {
    ContactWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    ContactWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    Reshape();
}

void Collider::SetTrigger(bool value) {
    // The value is stored even when not running, so the next enabling starts with it.
    if (std::exchange(trigger, value) == value || !IsRunning()) return;
    // Its contacts are of another kind now, so they begin anew.
    OnDisable();
    // Adding gives a new serial, so Step drops the events that it had already found for the old
    // kind.
    OnEnable();
}

void Collider::SetCenter(Vec3 local) {
    center = local;
    Reshape();
}

void Collider::Reshape() {
    ContactWorld::Get().MarkChanged(*this);
}

void Collider::Tell(void (Component::*callback)(Collider&), Collider& other) {
    const auto& components = Owner().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.IsRunning()) component.Guarded([&] { (component.*callback)(other); });
    }
}

void Collider::Measure() {
    const glm::mat3& axes = Owner().Axes();
    const Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    const Shape shape = GetShape();
    volume = {.center = Owner().LocalToWorld(center)};
    if (shape.kind == Shape::Cylinder) {
        // Girth widens the outline on the ground only, which keeps the ends flat.
        volume.girth = shape.radius * std::max(scale.x, scale.z);
        volume.core.y = shape.size.y * scale.y * 0.5f;
    } else if (shape.kind == Shape::Box) {
        volume.core = glm::abs(shape.size) * scale * 0.5f;
        // The z axis, since a rotation on the screen leaves that one on the ground.
        if (scale.z > 0) volume.xAxis = Vec2(axes[2].z, -axes[2].x) / glm::length(Vec2(axes[2].z, axes[2].x));
    } else {
        volume.skin = shape.radius * std::max(scale.x, scale.z);
        // The skin reaches up and down too, so it comes off the half height: radius 0.5 and height
        // 2 at scale 1 leave a core of 0.5. A sphere, of height 0, is held at 0.
        volume.core.y = std::max(shape.size.y * scale.y * 0.5f - volume.skin, 0.f);
    }
}

void SphereCollider::Bind(Fields& field) {
    Collider::Bind(field);
    field("radius", radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

Collider::Shape SphereCollider::GetShape() const {
    return {.size = Vec3(0), .radius = radius};
}

void CapsuleCollider::Bind(Fields& field) {
    field("height", height);
    // Set before the base class reads "center", so that a given one wins. Height 2 puts the middle
    // at 1 and the foot at the object. Inspecting must not overwrite the center in use.
    if (!field.IsInspecting()) center.y = height / 2;
    SphereCollider::Bind(field);
}

Collider::Shape CapsuleCollider::GetShape() const {
    return {.size = Vec3(0, height, 0), .radius = radius};
}

Collider::Shape CylinderCollider::GetShape() const {
    return {.kind = Shape::Cylinder, .size = Vec3(0, height, 0), .radius = radius};
}

void BoxCollider::Bind(Fields& field) {
    Collider::Bind(field);
    field("size", size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

Collider::Shape BoxCollider::GetShape() const {
    return {.kind = Shape::Box, .size = size};
}

void CharacterController::Move(Vec3 offset) {
    if (!IsRunning()) return Owner().Translate(offset);
    // Solids are told at every call that runs into them, not only at the first touch, and after
    // the object has moved.
    for (const Ref<Collider>& solid : ContactWorld::Get().Slide(*this, offset))
        Tell(&Component::OnControllerHit, *solid);
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<SphereCollider, CapsuleCollider, CylinderCollider, BoxCollider, CharacterController, Body>();
}

}  // namespace engine
