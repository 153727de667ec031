#include "engine/physics/ContactWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAlignedAllocator.h>

#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Solids touch within the first gap and part beyond the second, so leaning on one is a single contact.
constexpr float kSolidTouch = 0.03f;
constexpr float kSolidPart = 0.08f;
/// A trigger is left only this far outside, so that standing on its edge does not flicker.
constexpr float kTriggerPart = 0.01f;
/// A mover's box in the tree is this much too large, so that it is seldom replaced.
constexpr float kTreeSlack = 0.4f;
/// A controller advances in strides no longer than this, and no solid may be thinner than two of them.
constexpr float kStride = 0.04f;
/// Units a second at which something that finds itself deep in a solid is eased out.
constexpr float kEaseOutSpeed = 4;
constexpr int kPushRounds = 3;
constexpr float kImpulseFading = 4;
/// A swept collider that went further than this in one step was put there rather than thrown.
constexpr float kLongestSweep = 3;

ContactWorld* running = nullptr;

/// The library pads each block to align it itself: a tree node of 56 bytes took a block of 96. malloc's blocks are
/// aligned enough already, so the thousands of nodes of a land's scenery take 64.
void* AllocateAligned(size_t size, int alignment) {
    if (static_cast<size_t>(alignment) <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void FreeAligned(void* block) {
    std::free(block);
}

/// Before the first block of the first tree: every block is freed by the allocator that made it.
void UseOwnAllocator() {
    [[maybe_unused]] static const bool done = (btAlignedAllocSetCustomAligned(AllocateAligned, FreeAligned), true);
}

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btDbvtVolume BoundsOf(const Volume& volume, float margin) {
    return btDbvtVolume::FromCE(ToBullet(volume.center), ToBullet(volume.Reach() + margin));
}

Vec3 Limited(Vec3 move, float longest) {
    return MoveTowards(Vec3(0), move, longest);
}

bool AreSolids(const Collider& a, const Collider& b) {
    return !a.IsTrigger() && !b.IsTrigger();
}

/// Collects the leaves that a query of the tree reaches.
struct Collector : btDbvt::ICollide {
    std::vector<Collider*> found;

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }
};

}  // namespace

/// Bounding-box trees: one of the colliders that have contacts, one of those that only rays see.
struct ContactWorld::Index {
    btDbvt contacts, targets;
    btNodeStack stack;

    btDbvt& TreeOf(const Collider& collider) { return collider.raysOnly ? targets : contacts; }

    /// In the order in which they began running, whatever the shape of the tree.
    std::vector<Collider*> Near(const Volume& volume, float margin) { return Near(contacts, volume, margin); }
    std::vector<Collider*> Near(btDbvt& tree, const Volume& volume, float margin) {
        Collector collector;
        tree.collideTVNoStackAlloc(tree.m_root, BoundsOf(volume, margin), stack, collector);
        std::ranges::sort(collector.found, {}, &Collider::serial);
        return std::move(collector.found);
    }
};

ContactWorld::ContactWorld() : index((UseOwnAllocator(), std::make_unique<Index>())) {
    running = this;
}

ContactWorld::~ContactWorld() {
    running = nullptr;
}

ContactWorld& ContactWorld::Get() {
    return *running;
}

void ContactWorld::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    collider.hasSweptFrom = false;
    MarkChanged(collider);
}

void ContactWorld::Remove(Collider& collider) {
    if (collider.leaf) index->TreeOf(collider).remove(std::exchange(collider.leaf, nullptr));
    if (const std::unique_ptr<std::vector<Ref<Collider>>> touching = std::move(collider.touching)) {
        for (const Ref<Collider>& other : *touching) Part(*other, collider);
    }
}

void ContactWorld::MarkChanged(Collider& collider) {
    if (collider.IsRunning() && !std::exchange(collider.stale, true)) stale.emplace_back(collider);
}

void ContactWorld::Add(Body& body) {
    if (std::ranges::find(bodies, Ref<Body>(body)) == bodies.end()) bodies.emplace_back(body);
}

void ContactWorld::Sync() {
    for (const Ref<Collider>& ref : stale) {
        Collider* collider = ref.Get();
        if (!collider) continue;
        collider->stale = false;
        if (!collider->IsRunning()) continue;
        collider->Measure();
        btDbvt& tree = index->TreeOf(*collider);
        btDbvtVolume bounds = BoundsOf(collider->volume, 0);
        if (collider->leaf) {
            tree.update(collider->leaf, bounds, kTreeSlack);
        } else {
            collider->leaf = tree.insert(bounds, collider);
        }
        if (!collider->raysOnly && !std::exchange(collider->changed, true)) changed.push_back(ref);
    }
    stale.clear();
}

void ContactWorld::Step() {
    constexpr int kRebalancedPerStep = 2;
    index->contacts.optimizeIncremental(kRebalancedPerStep);
    index->targets.optimizeIncremental(kRebalancedPerStep);

    Sync();
    std::erase_if(bodies, [](const Ref<Body>& body) { return !body || !body->IsRunning(); });
    for (const Ref<Body>& body : bodies) MoveBody(*body);

    Sync();
    // Leaving one area is heard before entering the next.
    std::vector<Event> events;
    std::erase_if(changed, [](const Ref<Collider>& collider) { return !collider; });
    for (const Ref<Collider>& collider : changed) FindExits(*collider, events);
    for (const Ref<Collider>& collider : changed) {
        collider->changed = false;
        if (collider->leaf) FindEnters(*collider, events);
    }
    changed.clear();

    // An earlier answer may have switched a collider off, or off and on again somewhere else.
    const auto isAsFound = [newest = lastSerial](const Ref<Collider>& collider) {
        return collider->IsRunning() && collider->serial <= newest;
    };
    for (const Event& event : events) {
        if (!isAsFound(event.first) || !isAsFound(event.second)) continue;
        Deliver(event.first, event.second, event.enter);
        Deliver(event.second, event.first, event.enter);
    }
}

void ContactWorld::MoveBody(Body& body) {
    if (body.kinematic) {
        body.velocity = Vec3(0);
        return;
    }
    Object& object = body.Owner();
    if (body.velocity != Vec3(0)) {
        object.Translate(Vec3(body.velocity.x, 0, body.velocity.z) * Time::kStep);
        body.velocity *= 1 - kImpulseFading * Time::kStep;
        if (glm::length(body.velocity) < 0.02f) body.velocity = Vec3(0);
        Sync();
    }
    for (const Ref<Collider>& collider : body.colliders) {
        if (!collider->leaf || !collider->changed || !collider->Blocks()) continue;
        object.Translate(Limited(WayOut(*collider, Vec3(0), nullptr), 2 * kEaseOutSpeed * Time::kStep));
        Sync();
    }
}

/// The move that frees a collider, were it shifted, from the solids that block it.
Vec3 ContactWorld::WayOut(const Collider& collider, Vec3 shift, std::vector<Ref<Collider>>* met) {
    Volume volume = collider.volume;
    volume.center += shift;
    const Vec3 start = volume.center;
    const std::vector<Collider*> near = index->Near(volume, kStride);
    for (int round = 0; round < kPushRounds; ++round) {
        const Vec3 before = volume.center;
        for (Collider* other : near) {
            if (!other->Blocks() || !CanMeet(collider, *other)) continue;
            const Vec2 push = GroundPush(volume, other->volume);
            if (push == Vec2(0)) continue;
            volume.center += Vec3(push.x, 0, push.y);
            if (met && std::ranges::find(*met, Ref<Collider>(other)) == met->end()) met->emplace_back(other);
        }
        if (volume.center == before) break;
    }
    return volume.center - start;
}

std::vector<Ref<Collider>> ContactWorld::Slide(Collider& controller, Vec3 offset) {
    Sync();
    offset.y = 0;
    const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(offset) / kStride)));
    const Vec3 stride = offset / static_cast<float>(strides);
    const float longestPush = glm::length(stride) + kEaseOutSpeed * Time::kStep / strides;
    std::vector<Ref<Collider>> met;
    Vec3 shift(0);
    for (int i = 0; i < strides; ++i) {
        const Vec3 next = shift + stride + Limited(WayOut(controller, shift + stride, &met), longestPush);
        // Wedged between two solids, pushes alone would let it creep through the gap.
        constexpr float kWedged = 1e-3f;
        if (!met.empty() && DepthIn(controller, next) > std::max(DepthIn(controller, shift), kWedged)) break;
        shift = next;
    }
    controller.Owner().Translate(shift);
    return met;
}

float ContactWorld::DepthIn(const Collider& collider, Vec3 shift) {
    Volume volume = collider.volume;
    volume.center += shift;
    float deepest = 0;
    for (const Collider* other : index->Near(volume, 0)) {
        if (other->Blocks() && CanMeet(collider, *other)) {
            deepest = std::max(deepest, glm::length(GroundPush(volume, other->volume)));
        }
    }
    return deepest;
}

bool ContactWorld::CanMeet(const Collider& a, const Collider& b) {
    if (a.scenery && b.scenery) return false;
    if (!a.trigger && !b.trigger && !(a.blocks && b.blocks)) return false;
    return &a.Owner() != &b.Owner() && !a.Owner().IsInside(b.Owner()) && !b.Owner().IsInside(a.Owner());
}

bool ContactWorld::Touches(const Collider& collider, Collider& other) {
    return collider.touching && std::ranges::find(*collider.touching, Ref<Collider>(other)) != collider.touching->end();
}

void ContactWorld::Touch(Collider& collider, Collider& other) {
    if (!collider.touching) collider.touching = std::make_unique<std::vector<Ref<Collider>>>();
    collider.touching->emplace_back(other);
}

void ContactWorld::Part(Collider& collider, Collider& other) {
    if (!collider.touching) return;
    std::erase(*collider.touching, Ref<Collider>(other));
    if (collider.touching->empty()) collider.touching.reset();
}

void ContactWorld::FindExits(Collider& collider, std::vector<Event>& events) {
    if (!collider.touching) return;
    std::erase_if(*collider.touching, [&](const Ref<Collider>& other) {
        if (Gap(collider.volume, other->volume) <= (AreSolids(collider, *other) ? kSolidPart : kTriggerPart))
            return false;
        Part(*other, collider);
        events.push_back({collider, other, false});
        return true;
    });
    if (collider.touching->empty()) collider.touching.reset();
}

void ContactWorld::FindEnters(Collider& collider, std::vector<Event>& events) {
    // A swept collider is tried at points all along its way, each overlapping the last.
    const Vec3 end = collider.volume.center;
    const Vec3 start = std::exchange(collider.hasSweptFrom, true) ? collider.sweptFrom : end;
    collider.sweptFrom = end;
    const float way = collider.swept && Distance(start, end) < kLongestSweep ? Distance(start, end) : 0;
    const int samples = 1 + static_cast<int>(way / std::max(collider.volume.skin, kStride));
    Volume volume = collider.volume;
    for (int sample = 1; sample <= samples; ++sample) {
        volume.center = sample == samples ? end : Lerp(start, end, static_cast<float>(sample) / samples);
        for (Collider* other : index->Near(volume, kSolidTouch)) {
            if (!CanMeet(collider, *other) ||
                Gap(volume, other->volume) > (AreSolids(collider, *other) ? kSolidTouch : 0))
                continue;
            if (Touches(collider, *other)) continue;
            Touch(collider, *other);
            Touch(*other, collider);
            events.push_back({collider, other, true});
            // It may be through already, and must hear that even if it never moves again.
            if (sample < samples) MarkChanged(collider);
        }
    }
}

void ContactWorld::Deliver(Ref<Collider> to, Ref<Collider> other, bool enter) {
    const bool solids = AreSolids(*to, *other);
    const auto callback = solids ? (enter ? &Component::OnCollisionEnter : &Component::OnCollisionExit)
                                 : (enter ? &Component::OnTriggerEnter : &Component::OnTriggerExit);
    to->Tell(callback, *other);
}

std::optional<RayHit> ContactWorld::Raycast(const Ray& anyRay, float maxDistance, std::string_view layer) {
    const Ray ray{anyRay.origin, Normalized(anyRay.direction)};
    if (ray.direction == Vec3(0)) return std::nullopt;
    Sync();
    Collector collector;
    for (const btDbvt* tree : {&index->contacts, &index->targets}) {
        btDbvt::rayTest(tree->m_root, ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * maxDistance),
                        collector);
    }
    std::ranges::sort(collector.found, {}, &Collider::serial);
    std::optional<RayHit> nearest;
    for (Collider* collider : collector.found) {
        if (collider->Owner().layer != layer) continue;
        const std::optional<float> distance = RayEntry(ray, maxDistance, collider->volume);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider, ray.origin + ray.direction * *distance, *distance};
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> ContactWorld::OverlapSphere(Vec3 center, float radius) {
    Sync();
    const Volume sphere{.center = center, .skin = radius};
    std::vector<Ref<Collider>> found;
    for (Collider* other : index->Near(sphere, 0)) {
        if (Gap(sphere, other->volume) <= 0) found.emplace_back(other);
    }
    return found;
}

std::vector<Ref<Collider>> ContactWorld::TargetsNear(Vec3 center, float radius, std::string_view layer) {
    Sync();
    const Volume sphere{.center = center, .skin = radius};
    std::vector<Ref<Collider>> found;
    for (Collider* target : index->Near(index->targets, sphere, 0)) {
        if (target->Owner().layer == layer && Gap(sphere, target->volume) <= 0) found.emplace_back(target);
    }
    return found;
}

std::vector<Ref<Collider>> ContactWorld::Overlapping(const Collider& collider) {
    Sync();
    std::vector<Ref<Collider>> found;
    if (!collider.leaf) return found;
    for (Collider* other : index->Near(collider.volume, 0)) {
        if (CanMeet(collider, *other) && Gap(collider.volume, other->volume) <= 0) found.emplace_back(other);
    }
    return found;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, std::string_view layer) {
    return ContactWorld::Get().Raycast(ray, maxDistance, layer);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius) {
    return ContactWorld::Get().OverlapSphere(center, radius);
}

std::vector<Ref<Collider>> Physics::TargetsNear(Vec3 center, float radius, std::string_view layer) {
    return ContactWorld::Get().TargetsNear(center, radius, layer);
}

std::vector<Ref<Collider>> Physics::Overlapping(const Collider& collider) {
    return ContactWorld::Get().Overlapping(collider);
}

}  // namespace engine
