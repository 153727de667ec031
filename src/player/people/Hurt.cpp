/*
 * Carries out what harms the survivor: animal hits, a Dilei, ice and collapse, and the shield that
 * turns hits aside. ToBeHurt passes a hit through clothes, shield and boat; if it reaches him, it
 * holds him in place, and HurtToIdle takes the loss a second later and frees him. The flags in
 * Harm are the shared state that these and the movement methods consult. ToSit and ToIdle set the
 * movement lock themselves, so the order of calls around them matters.
 */
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "engine/Basics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "online/OnlineOtherManager.h"
#include "player/BloodManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Harm.h"
#include "player/people/Rules.h"
#include "player/throwing/ThrowManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/building/BoatWupi.h"

namespace {

/// The least and the most that is lost of food, water, stamina and health.
using Wound = std::array<engine::Vec2, 4>;

constexpr Wound kOrdinaryWound{{{5, 10}, {5, 10}, {15, 20}, {2, 6}}};

Wound WoundBy(Animals animal) {
    using enum Animals;
    switch (animal) {
        case Bear:
        case DangerShake:
        case Hema: return {{{15, 20}, {15, 20}, {35, 40}, {10, 15}}};
        case Snake:
        case Juxi: return {{{2, 7}, {2, 7}, {5, 10}, {5, 10}}};
        case Zhuziguai: return {{{5, 10}, {5, 10}, {15, 20}, {2, 4}}};
        case Fish:
        case Miguan: return {{{3, 7}, {3, 7}, {6, 16}, {1, 2}}};
        default: return kOrdinaryWound;
    }
}

// Taken from the boat in place of the survivor's own wound.
int BoatDamageBy(Animals animal) {
    switch (animal) {
        case Animals::DangerShake: return 8;
        case Animals::Fish: return 1;
        default: return 4;
    }
}

// Draws each loss separately and then scales it: a Bear's 35 to 40 stamina at factor 0.5 costs
// 17.5 to 20.
void Suffer(const Wound& wound, float factor) {
    for (size_t stat = 0; stat < wound.size(); ++stat) {
        // The index becomes a TinengChange, so the pairs in a Wound must keep that enum's order.
        Cost(static_cast<TinengChange>(stat), engine::Random::Range(wound[stat].x, wound[stat].y) * factor);
    }
}

}  // namespace

void Harm::Bind(engine::Fields& field) {
    field("wudiObj", shield);
}

// A second call restarts the time instead of adding to it: 10 seconds raised with 4 left gives 10,
// not 14.
void Harm::RaiseShield(float seconds) {
    shielded = true;
    shieldLeft = seconds;
    shield->SetActive(true);
}

void Harm::NoneWudi() {
    shielded = false;
    shield->SetActive(false);
}

// Reports the end but leaves the shield up; NoneWudi takes it down. Without a shield nothing is
// counted.
bool Harm::ShieldRunsOut() {
    return shielded && CountDown(shieldLeft);
}

void PeoplePlayer::ToBeHurt(Animals animal) {
    if (harm.IsHurt()) return;
    // A miss returns before aim, hands or pose are touched.
    if (Happens(wardrobe.Protects().miss) || harm.IsShielded()) return ThrowManager::instance->ShowMissObj(Position());

    CancelAim();
    ToolManager::instance->Switch(HandThing::None);
    // On a boat the hull takes the damage; he is not marked as hurt and loses no stats.
    if (water.IsOnBoat()) return water.Boat()->BeHurtByAnimal(BoatDamageBy(animal));

    ToSit();
    // This and the movement lock must follow ToSit, which makes the body kinematic and lets him
    // move.
    rigidBody->kinematic = false;
    walking.SetCanMove(false);
    harm.SetHurt(true);
    BloodManager::instance->ShowBlood();
    peopleSound->PlayHurtAudio();
    Start(HurtToIdle(animal));
    DamageTheClothes(false);
}

// The hurt flag stays set through the one-second wait, so further hits are ignored until the loss
// is taken. Protection is read after the wait, not at the moment of the hit.
engine::Sequence PeoplePlayer::HurtToIdle(Animals animal) {
    co_await engine::Seconds(1);
    Suffer(WoundBy(animal), wardrobe.Protects().animals);
    harm.SetHurt(false);
    // ToIdle returns early for a swimmer or a collapsed survivor, so the lock is lifted here as
    // well.
    walking.SetCanMove(true);
    ToIdle();
    // Were he free while he holds a ghost, he could take up a second one and leave the first standing for ever.
    if (carrying.IsPlacing() && carrying.Thing()) walking.SetCanMove(false);
}

// Takes the ordinary wound at once and in full: clothes, shield and the hurt flag are not
// consulted.
void PeoplePlayer::HurtByDilei() {
    Suffer(kOrdinaryWound, 1);
    ToIdle();
}

void PeoplePlayer::ToDie() {
    if (!ifCanSleep()) return;
    Say(LangKey::NoTiliNeedHelp);
    // Must come before the collapse is recorded, because ToSit does nothing for a collapsed
    // survivor.
    ToSit();
    harm.SetCollapsed(true);
    if (OnlineConstants::IsSecondPlayer()) {
        OnlineOtherManager::instance->MainToPlayer2CommandToServer("Player2Die");
        PlaceManager::instance->SyncPlayer2DataToServer();
    }
}

// Walking into a collapsed partner is the way to help him up.
void PeoplePlayer::OnControllerHit(engine::Collider& other) {
    constexpr float kSecondsBetweenTries = 2;
    const auto partner = other.Get<PeoplePlayer>();
    if (!partner || !partner->Condition().HasCollapsed() || harm.IsTryingToHelp()) return;
    // Holds back further tries for two seconds, however often the two touch meanwhile.
    harm.SetTryingToHelp(true);
    After(kSecondsBetweenTries, [this] { harm.SetTryingToHelp(false); });
    PlaceManager::instance->TryToHelpNpc(partner->avatar.Uid(), *partner);
}

void PeoplePlayer::ShowWudi() {
    constexpr float kSeconds = 10;
    harm.RaiseShield(kSeconds);
}

// Freezes him and returns how long it lasts, or nothing if he is frozen already, so a second chill
// does not restart the first. With a NightPeriod of 2 the result is 60 / 2 = 30.
std::optional<float> PeoplePlayer::GetFrozenTime() {
    // What slows the night's drain also thaws him sooner.
    constexpr float kChill = 60;
    if (harm.IsFrozen()) return std::nullopt;
    ToolHuoba& torch = *ToolManager::instance->toolHuoba;
    if (torch.IfHuobaFire() || torch.time > 0) torch.time = 1;
    StopMove();
    harm.SetFrozen(true);
    attention.Lock(true);
    return kChill / exposure.NightPeriod();
}

void PeoplePlayer::AwayFromFrozen(Wuping bingjing) {
    ToIdle();
    harm.SetFrozen(false);
    attention.Lock(false);
    walking.SetCanMove(true);
    const bool keepsIce = engine::Random::Range(0, 10) >= 7;
    if (keepsIce && !HandWupingManager::instance->CheckPagIsEnough(1)) Gain(bingjing);
}

void PeoplePlayer::DoDibaoTianxing() {
    constexpr float kRecoilSeconds = 0.5f;
    constexpr float kJustInFront = 0.05f;
    const auto blast = PrefabUtil::ProducePrefab("Prefab/Build/BigBaozhaObj");
    // Takes his x and a z 0.05 lower than his, but keeps the height that the prefab came with.
    blast->SetPosition({Position().x, blast->Position().y, Position().z - kJustInFront});
    walking.SetCanMove(false);
    After(kRecoilSeconds, [this] { walking.SetCanMove(true); });
}

void PeoplePlayer::SayFirstWords() {
    constexpr float kDelay = 8, kSeconds = 4;
    // The plus turns kSeconds into a plain value, so the lambda needs no capture even if the
    // callee takes a reference.
    After(kDelay, [] { LookTextManager::instance->ShowLookTextWithTime(LangKey::INeedBuildBesideWater, +kSeconds); });
}
