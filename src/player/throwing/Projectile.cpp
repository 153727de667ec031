/*
 * Moves a thrown object from its holder through the air and back, and sorts what it touches.
 * Launch resets the state of the last flight and frees the object from its holder, Fly advances it
 * by one fixed step, and PutAway returns it. The owner's position is the logical one, with y as
 * height; MoveTo derives the drawn picture and the shadow from it, so moves should go through
 * there.
 */
#include "player/throwing/Projectile.h"

#include "animals/BaseAI.h"
#include "core/Constants.h"
#include "core/Speed.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/Hunting.h"

namespace {

constexpr float kShadowlessHeight = 4;
constexpr int kShadowOnLand = 5, kShadowUnderWater = -4;

}  // namespace

void Projectile::Bind(engine::Fields& field) {
    field("childSprite", childSprite);
    field("shadowSprite", shadowSprite);
    field.State("inWater", inWater);
}

bool Projectile::Launch(engine::Vec2 aim, float power) {
    // In flight there is no parent, so the holder from the earlier launch is kept.
    if (Owner().Parent()) holder = Owner().Parent();
    velocity = power * engine::Normalized(aim);
    if (velocity == engine::Vec2(0)) {
        PutAway();
        return false;
    }
    // The object is reused, so water noted in the last flight would otherwise carry over and could
    // make this one count as lost at sea.
    lastSeaEnterHashCode.clear();
    lastSeaOutHashCode.clear();
    OutWater();
    canHurt = true;
    beTarget = mustBroken = false;

    // Off its holder, the flight does not walk and turn with the thrower.
    Owner().SetActive(false);
    Owner().SetParent(nullptr);
    Owner().SetScale({velocity.x < 0 ? -1 : 1, 1, 1});
    // The search for the thrower starts from the holder, since the object itself no longer has a
    // parent.
    MoveTo(holder->GetInParents<PeoplePlayer>()->ActionTail()->startPoint->Position());
    Owner().SetActive(true);
    return true;
}

void Projectile::Fly() {
    // Speed changes before position, and both use the fixed step, so the arc depends on this order
    // and on one call for each step.
    velocity.y -= Constants::Gravity * engine::Time::kStep;
    MoveTo(Position() + engine::Vec3(velocity, 0) * (Speed::StoneSpeed * engine::Time::kStep));
}

void Projectile::MoveTo(engine::Vec3 position) {
    Owner().SetPosition(position);
    childSprite->SetPosition(PeopleActionTail::ToTruePos(position));
    shadowSprite->Owner().SetPosition(GroundPoint());
    // The shadow fades with height: 0.75 at height 1, gone from 4 upwards.
    shadowSprite->color.a = std::clamp(1 - position.y / kShadowlessHeight, 0.f, 1.f);
}

engine::Vec3 Projectile::GroundPoint() const {
    return Position() * engine::Vec3(1, 0, 1);
}

void Projectile::PutAway() {
    Owner().SetActive(false);
    // Without a holder there is nothing to return to, so the object is not kept for another throw.
    if (!holder) return Owner().Destroy();
    Owner().SetParent(holder);
    if (!belongNpc) PeoplePlayer::instance->ToResetShootFaceRight();
}

void Projectile::EnterWater() {
    inWater = true;
    shadowSprite->order = kShadowUnderWater;
}

void Projectile::OutWater() {
    inWater = false;
    shadowSprite->order = kShadowOnLand;
}

void Projectile::MustBeBroken() {
    mustBroken = true;
    velocity /= 3;
}

/// An animal's solid collider is its body, and its trigger is what it senses with.
void Projectile::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<BaseAI> animal = other.Owner().GetInParents<BaseAI>();
    if (belongNpc || !animal) return;
    const std::string_view tag = other.Tag();
    if (Hunting::IsPredator(tag)) {
        if (!other.IsTrigger()) return HitPredator(*animal, tag);
        // Of the predators, only a snake is startled by a near miss, and a projectile can opt out
        // of that.
        if (tag == Tags::Snake && ScaresSnakes()) animal->BeDanger();
    } else if (Hunting::IsPrey(tag) && !animal->IsDead()) {
        if (!other.IsTrigger()) return HitPrey(*animal, tag);
        animal->BeDanger();
    }
}
