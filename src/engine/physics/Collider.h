#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Object.h"

struct btDbvtNode;

namespace engine {

/// A shape that is met by others and by rays. Contacts are reported once on entering and once on leaving, after the
/// fixed step, to the components of both objects: whichever side moved, and also after one was created, enabled,
/// teleported or resized. Disabling, deactivating or destroying gives no exit. Two colliders do not meet when one's
/// object contains the other's.
class Collider : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    const std::string& Tag() const { return Owner().tag; }
    const std::string& Name() const { return Owner().name; }
    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }

    /// A trigger only reports; anything else is a solid.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// A solid that stops those who walk into it.
    bool Blocks() const { return !trigger && blocks && !raysOnly; }
    bool IsRaysOnly() const { return raysOnly; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);

protected:
    /// The shape before the object's scale. A sphere or capsule is as wide as its radius and `size.y` tall.
    struct Shape {
        enum { Rounded, Cylinder, Box } kind = Rounded;
        Vec3 size{1};
        float radius = 0.5f;
    };

    virtual Shape GetShape() const = 0;
    void Reshape();
    /// Calls a contact callback of every running component of this object.
    void Tell(void (Component::*callback)(Collider&), Collider& other);

    Vec3 center{0};

private:
    friend class ContactWorld;

    void Measure();

    bool trigger = false;
    bool blocks = true;     ///< False: a solid that stops nobody, and that only triggers and queries notice.
    bool raysOnly = false;  ///< No contacts at all: in-world buttons, the floor for dragging, tree crowns.
    bool scenery = false;   ///< Never moves by itself, and need not meet other scenery: trunks, walls, water.
    bool swept = false;     ///< Meets what it passed between two steps: projectiles.
    // Side by side with the flags above, so that a land's thousands of colliders each take a smaller block.
    bool stale = false;    ///< Its volume is out of date.
    bool changed = false;  ///< Its contacts are.
    bool hasSweptFrom = false;

    Volume volume;
    Vec3 sweptFrom{0};  ///< Where its last contacts were found, once hasSweptFrom.
    btDbvtNode* leaf = nullptr;
    std::uint64_t serial = 0;
    /// Those that it touches. Most colliders touch nothing, and keep no list.
    std::unique_ptr<std::vector<Ref<Collider>>> touching;
};

class SphereCollider : public Collider {
public:
    void Bind(Fields& field) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    Shape GetShape() const override;

    float radius = 0.5f;
};

/// Upright. Unless a template gives its `center`, it stands on its object.
class CapsuleCollider : public SphereCollider {
public:
    void Bind(Fields& field) override;

protected:
    Shape GetShape() const override;

    float height = 1;
};

/// The same with flat ends, so it can be wide and low: a pond.
class CylinderCollider : public CapsuleCollider {
    Shape GetShape() const override;
};

/// Turns with its object's yaw.
class BoxCollider : public Collider {
public:
    void Bind(Fields& field) override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Shape GetShape() const override;

    Vec3 size{1};
};

/// A solid capsule that walks: it sweeps along the ground, slides along what blocks it and is eased out of overlaps.
class CharacterController : public CapsuleCollider {
public:
    /// While disabled it moves the object without looking.
    void Move(Vec3 offset);
};

}  // namespace engine
