#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace engine {

/// Knows where the running colliders are and which of them touch. Internal to the engine; one per Engine.
/// A step looks only at the colliders that changed, so thousands at rest cost nothing.
class ContactWorld {
public:
    ContactWorld();
    ~ContactWorld();
    static ContactWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);
    void Add(Body& body);

    /// Moves the bodies, then reports the contacts that began and ended.
    void Step();
    /// Moves a running controller's object, and gives the solids that it ran into.
    std::vector<Ref<Collider>> Slide(Collider& controller, Vec3 offset);

    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::string_view layer);
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius);
    std::vector<Ref<Collider>> TargetsNear(Vec3 center, float radius, std::string_view layer);
    std::vector<Ref<Collider>> Overlapping(const Collider& collider);

private:
    struct Index;
    struct Event {
        Ref<Collider> first, second;
        bool enter;
    };

    void Sync();
    void MoveBody(Body& body);
    Vec3 WayOut(const Collider& collider, Vec3 shift, std::vector<Ref<Collider>>* met);
    float DepthIn(const Collider& collider, Vec3 shift);
    static void FindExits(Collider& collider, std::vector<Event>& events);
    static bool Touches(const Collider& collider, Collider& other);
    static void Touch(Collider& collider, Collider& other);
    static void Part(Collider& collider, Collider& other);
    void FindEnters(Collider& collider, std::vector<Event>& events);
    static bool CanMeet(const Collider& a, const Collider& b);
    static void Deliver(Ref<Collider> to, Ref<Collider> other, bool enter);

    std::unique_ptr<Index> index;
    std::vector<Ref<Collider>> stale, changed;
    std::vector<Ref<Body>> bodies;
    std::uint64_t lastSerial = 0;
};

}  // namespace engine
