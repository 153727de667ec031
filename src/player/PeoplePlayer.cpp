/*
 * Binds the player's body to its parts and sets the order in which they act. In each step an
 * avatar only takes over its synced place, while the local player suffers the weather, carries on
 * with his pending action and moves; both then pass their state to the animator. Poses are kept as
 * the animator's own flags, which the small questions read back. The functions in `survivor` reach
 * the parts of the local player through `instance`.
 */
#include "player/PeoplePlayer.h"

#include "animals/Other2DSound.h"
#include "core/Anim.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "level/water/FishingEnter.h"
#include "online/OnlineManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeopleActionTail.h"
#include "player/people/Rules.h"
#include "player/tools/ToolSound.h"
#include "player/voice/PeopleSound.h"

namespace {

constexpr engine::Vec3 kTrainingStart{-0.551717f, 0, 12.84168f};
constexpr float kNearPartner = 20;

}  // namespace

void PeoplePlayer::Bind(engine::Fields& field) {
    field("ifHomeIndex", ifHomeIndex);
    field("anim", anim);
    field("rigidBody", rigidBody);
    field("charController", charController);
    field("mousePoint", mousePoint);
    field("headTopPoint", headTopPoint);
    field("toviBloodTarget", toviBloodTarget);
    // The title screen's figure has none of these.
    field.Optional("waterBtn", waterBtn);
    field.Optional("actionTail", actionTail);
    field.Optional("peopleSound", peopleSound);
    field.Optional("toolSound", toolSound);
    field.Optional("other2DSound", other2DSound);
    BindLook(field);
    BindState(field);
}

void PeoplePlayer::BindLook(engine::Fields& field) {
    // Only the parts that bind something of their own are listed: walking, attention, pending,
    // around, aim and avatar are not bound here.
    water.Bind(field);
    harm.Bind(field);
    exposure.Bind(field);

    carrying.Bind(field);
    meals.Bind(field);
    work.Bind(field);
    hands.Bind(field);

    fishingLine.Bind(field);

    wardrobe.Bind(field);
}

void PeoplePlayer::BindState(engine::Fields& field) {
    field.State("x", Position().x);
    field.State("z", Position().z);
    field.State("speed", walking.Pace());
    field.State("faceRight", walking.GetFaceRight());
    field.State("canMove", walking.CanMove());
    field.State("isTalking", attention.IsLocked());
    field.State("isDie", harm.HasCollapsed());
    field.State("beHurt", harm.IsHurt());
    field.State("inDangerNum", attention.Chasers());
    field.State("willDoneAction", pending.Action());
    field.State("handThingId", hands.Held());
    field.State("readyShoot", aim.IsAiming());
    field.State("inFishing", fishingLine.IsCasting());
    field.State("moveDrop", carrying.IsPlacing());
    field.State("lastCarryObj", carrying.Thing());
    field.State("lastMyFire", around.Fire());
    field.State("lastMyYingdi", around.Camp());
    field.State("intoWater", water.IsWading());
    field.State("inOutSea", water.IsSwimming());
    field.State("inBoating", water.IsAboard());
    field.State("clothesPiyiDay", wardrobe.GetClothesData().piyi);
    field.State("clothesDouliDay", wardrobe.GetClothesData().douli);
    field.State("coatShown", wardrobe.CoatShown());
    const std::optional<Wuping> coat = wardrobe.ShownCoat();
    // Without a coat the entry reads "none" instead of being left out.
    field.State("coat", coat ? std::string(engine::NameOf(*coat)) : std::string("none"));
    field.State("clip", anim ? anim->Clip() : std::string());
    // Pose uses anim without a check, so the test has to stand before it.
    field.State("gathering", anim && Pose(Anim::DoCai));
}

void PeoplePlayer::OnCreate() {
    // Stands before the early return, so the avatar part has its owner on the title screen as
    // well.
    avatar.BelongsTo(*this);
    if (ifHomeIndex) return;
    // Outside a level he is put at a fixed place and his clothes are loaded at once; within one,
    // his position is left as it is.
    if (!IsInLevel()) {
        Owner().SetPosition(kTrainingStart);
        ClothesDayInit();
    }
    walking.SetFastInWater(PrefsUtil::GetShopThingStatus(ShopThing::WaterFast) > 0);
    charController->SetRadius(kSeatedRadius);
}

void PeoplePlayer::OnStep() {
    if (ifHomeIndex) return;
    // The avatar gets no cold, no countdowns and no movement of its own, because it only replays
    // what the partner's game decides.
    if (avatar.IsOn()) {
        SyncPeoplePosition();
    } else {
        // Weather, fishing and the shield run on only within a level; actions and movement go on
        // outside it too.
        if (IsInLevel()) {
            SufferCold();
            if (fishingLine.CountDown()) EndTheFishing();
            SufferExposure();
            if (harm.ShieldRunsOut()) harm.NoneWudi();
        }
        // The action advances before he moves, so that the movement already meets what the action
        // changed in this step.
        AdvanceAction();
        ToMove();
    }
    // Comes last for both kinds of body, so the animator gets the state that this step has
    // produced.
    TellAnimator();
}

void PeoplePlayer::OnAnimationEvent(std::string_view name) {
    // An avatar goes through the same poses, so its animation may raise this event as well; it is
    // ignored there, since an avatar changes nothing by itself.
    if (name == "ToThrowEnd" && !avatar.IsOn()) ToThrowEnd();
}

// No rule reads these parameters: they only choose among the variants of a pose.
void PeoplePlayer::TellAnimator() {
    // Written anew from `harm` in every step, so a value that is set elsewhere does not last.
    anim->SetBool(Anim::DoDie, harm.HasCollapsed());
    anim->SetBool("Hurt", harm.IsHurt() && !water.IsSwimming());
    anim->SetBool("Fishing", fishingLine.ShowsCast());
    anim->SetBool("Cooking", meals.ShowsSpit());
    anim->SetBool("Child", carrying.CarriesChild());
    anim->SetBool("FarHand", hands.IsHuobaInHand() || hands.Held() == HandThing::Bow);
    anim->SetInt("Hand", static_cast<int>(hands.Held()));
    anim->SetInt("Tool", static_cast<int>(hands.ShownTool()));
    // A speed of 0 holds the pose he froze in. The first step after the thaw sets it back to 1, so
    // thawing needs no call to the animator.
    anim->speed = harm.IsFrozen() ? 0 : 1;
}

bool PeoplePlayer::Pose(std::string_view flag) const {
    return anim->GetBool(flag);
}

bool PeoplePlayer::IfDoPickThing() const {
    return Pose(Anim::DoPick);
}

bool PeoplePlayer::ifSleeping() const {
    return Pose(Anim::DoSleep);
}

bool PeoplePlayer::ifDrinking() const {
    return Pose(Anim::DoDrink);
}

float PeoplePlayer::GetNpcDistance() const {
    // Without an OnlineManager the distance is 0, so in a solo game IsFarNpc is false. Whoever
    // needs a partner who is really there must ask for that separately, as AnnouncesNearby does.
    return OnlineManager::instance ? OnlineManager::instance->DistanceNpc(Position()) : 0;
}

bool PeoplePlayer::IsFarNpc() const {
    // A distance of exactly 20 still counts as near.
    return GetNpcDistance() > kNearPartner;
}

// Bound as optional, like the two sources of sound below, and used without a check, so none of the
// three may be asked for on the title screen's figure.
PeopleSound& PeoplePlayer::Sounds() const {
    return *peopleSound;
}

ToolSound& PeoplePlayer::ToolSounds() const {
    return *toolSound;
}

Other2DSound& PeoplePlayer::Alarms() const {
    return *other2DSound;
}

std::string_view PeoplePlayer::CurrentClip() const {
    return anim->Clip();
}

bool PeoplePlayer::IsGathering() const {
    return Pose(Anim::DoCai);
}

// The survivor in play's parts, for files that need nothing else of him; each is declared beside its class.
namespace survivor {

// Like the functions below, it needs a survivor in play, as `instance` is not checked. The
// reference points into him, so it must not be kept for longer than he exists.
Wardrobe& Outfit() {
    return PeoplePlayer::instance->Outfit();
}

WaterAndBoat& Water() {
    return PeoplePlayer::instance->Water();
}

Attention& Mind() {
    return PeoplePlayer::instance->Mind();
}

Surroundings& Around() {
    return PeoplePlayer::instance->Around();
}

PeopleSound& Sounds() {
    return PeoplePlayer::instance->Sounds();
}

// Read-only, because PeoplePlayer gives its fishing line out in no other way.
const FishingLine& Line() {
    return PeoplePlayer::instance->Line();
}

}  // namespace survivor
