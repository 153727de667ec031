/*
 * Moves one reusable sword strike and applies its effect to what it touches. StartAttack places,
 * turns and activates it, OnStep carries it along x until its time runs out, and touching
 * something does not stop it.
 */
#include "animals/predators/ZhuziSwordEnity.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/vitals/HealthManager.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"

namespace {

// Two seconds at 10 units a second give a reach of about 20 units.
constexpr float kFlightSeconds = 2, kFlightSpeed = 10;

struct Drain {
    TinengChange stat;
    float above, cost;
};

/// The first stat that is high enough pays.
constexpr Drain kDrains[] = {{TinengChange::TiliChange, 20, 50},
                             {TinengChange::ShiwuChange, 20, 25},
                             {TinengChange::WaterChange, 10, 15},
                             {TinengChange::HealthChange, 0, 5}};

// The order of the table matters, because one stat at most pays for each touch. With the first at
// 20 and the second at 60, the first is not above its limit, so the second pays 25. If none is
// above its limit, nothing is taken.
void DrainPlayer() {
    HealthManager& health = *HealthManager::instance;
    for (const Drain& drain : kDrains) {
        if (health.GetTineng(drain.stat) > drain.above) return health.CostTineng(drain.stat, drain.cost);
    }
}

}  // namespace

void ZhuziSwordEnity::Bind(engine::Fields& field) {
    field("swordSound", swordSound);
}

void ZhuziSwordEnity::StartAttack(engine::Vec3 pos, bool faceRight) {
    direction = faceRight ? 1 : -1;
    time = kFlightSeconds;
    // A strike that is still in flight must not sweep back to its start.
    Owner().SetActive(false);
    Owner().SetPosition(pos);
    // A scale of -1 on x mirrors the picture for a flight to the left.
    Owner().SetScale({direction, 1, 1});
    Owner().SetActive(true);
    SoundUtil::Play(swordSound);
}

void ZhuziSwordEnity::OnStep() {
    const float step = engine::Time::Delta();
    Owner().Translate({direction * kFlightSpeed * step, 0, 0});
    time -= step;
    if (time <= 0) Owner().SetActive(false);
}

void ZhuziSwordEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) return DrainPlayer();
    // Apart from the player, only solid colliders with the plant tag count.
    if (other.IsTrigger() || !other.HasTag(Tags::HurtGrass)) return;
    if (const auto plant = other.Get<BaseStayHurtWupi>()) plant->SetStoneBroken();
}
