/*
 * Carries an animal through noticing, chasing, giving up and hiding. BeDanger sets followPeople,
 * after which OnStep runs Chase; betTime paces the decisions there, and between them the animal
 * keeps its last heading. OutOfDanger sets isGiveUp but leaves followPeople on, so the same loop
 * runs the retreat until Leave hides the animal. Reset clears what one life leaves behind before
 * the next begins. Online, OnStep first lets OnlineAnimalUpdate follow the partner, and
 * GetOnlineAnimalStatus describes this side's state for him.
 */
#include "animals/predators/ChaserAI.h"

#include "core/Anim.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "level/PlaceManager.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowManager.h"
#include "world_objects/BaseWupi.h"

using engine::Vec3;
namespace Random = engine::Random;

namespace {

constexpr float kFirstDecisionSeconds = 4.5f;
constexpr float kOutOfSightDistance = 25;
constexpr float kReach = 1.5f;
/// How far it may stand from where its copy in the partner's game has got to before the partner is told again.
constexpr float kCopyStrays = 0.75f;
/// How far ahead the partner is told that it will run after giving up.
constexpr float kRetreatSeconds = 10;

}  // namespace

// The kind is held by reference and must outlive the animal, while damageMax is copied and belongs
// to this one animal.
ChaserAI::ChaserAI(const ChaserKind& kind) : kind(kind), damageMax(kind.damageMax) {
    speed = kind.walkSpeed;
}

void ChaserAI::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("rigidBody", rigidBody);
    field.State("walkType", walkType);
    field.State("damage", damage);
    field.State("isGiveUp", isGiveUp);
}

void ChaserAI::OnBound() {
    // Read before any death, since DieInTheOpen passes LieDead a carcass radius; Reset puts this
    // one back.
    warningRadius = yujingCircle->Radius();
}

Vec3 ChaserAI::PlayerPosition() {
    return PeoplePlayer::instance->Position();
}

float ChaserAI::DistanceToPlayer() const {
    return engine::Distance(Position(), PlayerPosition());
}

// Waking and hiding

void ChaserAI::BeActive(Vec3 homePos) {
    Reset(homePos);
    if (!isAnimalAttack) MarkOnMap(kind.item);
}

void ChaserAI::Reset(Vec3 homePos) {
    EndChase();
    // A StopAfterHitAnimal still waiting from the last life would otherwise halt the new one.
    StopSequences();
    homePosition = homePos;
    warmingTrap.clear();
    inDangerTrap = isGiveUp = false;
    damage = 0;
    dangeTime = 0;
    // Chase runs this down, so it is the pause between noticing the player and the first decision,
    // during which the animal stands unless Charge sets it off.
    betTime = kFirstDecisionSeconds;
    told.reset();
    strayed = false;
    walkType = Gait::Idle;
    preMove = {0, 0};
    lastSeaEnterHashCode.clear();
    OutWater();
    ResetSpeed();
    // Withdraw switched this off if the last chase ended in flight.
    capsuleColl->SetEnabled(true);
    yujingCircle->SetRadius(warningRadius);
    rigidBody->kinematic = false;
    rigidBody->velocity = Vec3(0);
    Revive(homePos);
}

void ChaserAI::BeHidden() {
    BaseAI::BeHidden();
    EndChase();
    if (const auto home = Owner().GetInParents<BaseWupi>()) home->BeHidden();
}

void ChaserAI::OnDisable() {
    EndChase();
}

// Undoes what BeDanger set up. Reset, BeHidden and OnDisable all come here, so it also runs for
// animals that were not chasing.
void ChaserAI::EndChase() {
    followPeople = false;
    quarry = nullptr;
    CountAsDanger(false);
    if (PlaceManager::instance) PlaceManager::instance->StopKeepingHidden(homeTag);
}

// Noticing the player

void ChaserAI::OnTriggerEnter(engine::Collider& other) {
    OfferCarcass(other, true);
    if (IsPlayerBody(other)) BeDanger();
}

void ChaserAI::OnTriggerExit(engine::Collider& other) {
    OfferCarcass(other, false);
}

void ChaserAI::BeDanger() {
    // An animal in retreat still has followPeople set, so meeting the player again does not turn
    // it back.
    if (isDie || followPeople || IsPlayer2NoRight()) return;
    // The partner's side is already driving it, and a chase begun here as well would give it two
    // drivers.
    if (IsSharedOnline() && myOnlineStatus && myOnlineStatus->IsDriven()) return;
    followPeople = true;
    CountAsDanger(kind.alarmsPlayer);
    PlaceManager::instance->KeepHidden(homeTag);
    MoveOnlineAnimals();
}

// The chase

void ChaserAI::OnStep() {
    if (isDie || OnlineAnimalUpdate()) return;
    if (followPeople) {
        Chase();
        return TellIfStrayed();
    }
    Rest();
    // Checked after Rest and only while unaware; an animal whose control is lost runs off instead
    // of resting on.
    if (LoseOnlineControl()) OutOfDanger();
}

void ChaserAI::Chase() {
    const float step = engine::Time::Delta();
    // Time in a danger trap or in retreat does not count towards the limit on the chase.
    if (!isGiveUp && !inDangerTrap) dangeTime += step;
    betTime -= step;
    if (betTime <= 0) {
        if (isGiveUp) {
            Leave();
        } else {
            ThinkWhatToDo();
        }
        // Drawn before the partner is told, because the status places the target betTime seconds
        // ahead; the spent value is 0 or less and would lead nowhere.
        betTime = Random::Range(kind.minThinkSeconds, kind.maxThinkSeconds);
        MoveOnlineAnimals();
    }
    if (walkType != Gait::Idle) StepAhead();
}

void ChaserAI::ThinkWhatToDo() {
    if (WantsToGiveUp()) return OutOfDanger();
    Decide();
    if (walkType == Gait::Idle) {
        preMove = {0, 0};
    } else {
        HeadFor(DangerAnimalChoseTheWay());
    }
    // Pressed against a player who keeps still, it makes no new contact to bite on.
    if (quarry && quarry->IsRunning() && DistanceToPlayer() < kReach) Bite();
}

bool ChaserAI::WantsToGiveUp() const {
    // Comes before the trap test, so a scripted scene ends the chase even of a trapped animal.
    // Otherwise a trapped one does not give up, and one with isAnimalAttack set ignores the
    // distance from home but not the time.
    if (PeoplePlayer::instance->Mind().IsLocked() && YieldsToScenes()) return true;
    if (inDangerTrap) return false;
    return dangeTime > dangerTimeMax ||
           (!isAnimalAttack && engine::Distance(Position(), homePosition) > kind.homeRadius);
}

void ChaserAI::Decide() {
    // An empty draw skips SetGait altogether, so the gait goes on without a new growl or splash.
    if (const auto gait = ChaseRules::DrawGait(kind.temper, DistanceToPlayer(), IsHeldBackByFire())) SetGait(*gait);
}

// Does not touch betTime, so the run keeps this heading until the decision that was already due.
void ChaserAI::Charge() {
    HeadFor(PlayerPosition());
    SetGait(Gait::Run);
}

void ChaserAI::OutOfDanger() {
    // Only a chaser runs, and only a chaser ever gets round to hiding.
    followPeople = true;
    // Sets isGiveUp before the run begins, so IsCharging is false and the fleeing animal cannot
    // bite.
    Withdraw();
    HeadAway();
    SetGait(Gait::Run);
    CountAsDanger(false);
    LeaveRaid();
}

// Shared by the side that decides to give up and by the partner's copy, which is told of it in
// ShowAnimStatusOnline. With the collider off, quarry is cleared here and not left to
// OnCollisionExit.
void ChaserAI::Withdraw() {
    isGiveUp = true;
    warmingTrap.clear();
    capsuleColl->SetEnabled(false);
    quarry = nullptr;
    RemoveAnimalMap();
}

void ChaserAI::Leave() {
    // Asked at each decision of the retreat; nearer than this it just runs on along the same
    // heading.
    if (DistanceToPlayer() > kOutOfSightDistance) BeHidden();
}

// Each call with Run growls, and splashes where MakesSplash allows, even if it was running
// already. Turning to face the player is left to the side that decides, as the partner's copy may
// be facing another player.
void ChaserAI::SetGait(Gait gait) {
    walkType = gait;
    ResetSpeed();
    anim->SetFloat(Anim::Speed, static_cast<float>(gait));
    if (gait == Gait::Run) {
        Growl();
        Splash();
    } else if (gait == Gait::Idle && !IsPlayer2NoRight() && !NotInOnlineControl()) {
        SetFaceRight(PlayerPosition().x > Position().x);
    }
}

void ChaserAI::ResetSpeed() {
    speed = walkType == Gait::Run ? RunSpeed() : kind.walkSpeed;
}

// Biting

void ChaserAI::OnCollisionEnter(engine::Collider& other) {
    if (!IsPlayerBody(other)) return;
    // Remembered even if this contact brings no bite, so that ThinkWhatToDo can bite later once
    // the animal runs.
    quarry = other;
    Bite();
}

void ChaserAI::OnCollisionExit(engine::Collider& other) {
    if (IsPlayerBody(other)) quarry = nullptr;
}

void ChaserAI::Bite() {
    if (!IsCharging() || !CanBitePlayer()) return;
    PeoplePlayer::instance->ToBeHurt(kind.bite);
    Growl();
    Splash();
}

void ChaserAI::Growl() {
    if (audioSource->clip) SoundUtil::Play(audioSource);
}

void ChaserAI::Splash() {
    if (MakesSplash()) ThrowManager::instance->ShowWaterSlash(Position());
}

// Being hit

void ChaserAI::SetWolfDamage(int num, Vec3 hitPoint) {
    if (isDie || isGiveUp) return;
    Growl();
    // A hit on an animal that the partner drives is only forwarded: applying it here too would
    // count it twice.
    if (NotInOnlineControl() && myOnlineStatus->IsDriven()) {
        return OnlineWupingManager::instance->SetAnimalDamage(homeTag, num, hitPoint, OnlineConstants::OnlineType);
    }
    TakeHit(num, hitPoint);
    MoveOnlineAnimals();
}

void ChaserAI::PushAwayFrom(Vec3 hitPoint) {
    rigidBody->AddImpulse({Position().x > hitPoint.x ? 1 : -1, 0, 0});
}

void ChaserAI::HitTheAnimal() {
    const int veer = Random::Range(0, 10);
    // Flees from the player along x. A draw of 7 to 9 veers one way on the second axis, 4 to 6 the
    // other, and 0 to 3 goes straight.
    preMove = {Position().x > PlayerPosition().x ? 1 : -1, veer >= 7 ? 0.5f : veer >= 4 ? -0.5f : 0};
    SetGait(Gait::Run);
    Start(StopAfterHitAnimal());
}

engine::Sequence ChaserAI::StopAfterHitAnimal() {
    co_await engine::Seconds(Random::Range(0.5f, 1.f));
    // Checked again after the wait, since stopping now would halt a retreat or disturb a carcass.
    if (isGiveUp || isDie) co_return;
    SetGait(Gait::Idle);
    MoveOnlineAnimals();
}

void ChaserAI::DieInTheOpen() {
    isGiveUp = followPeople = false;
    CountAsDanger(false);
    LieDead(kCarcassRadius);
    SoundUtil::Stop(audioSource);
}

float ChaserAI::GetDangerAnimalHead() const {
    // The share of health left: 2 damage out of 5 gives 0.6. The casts keep the division from
    // rounding down to 0.
    return static_cast<float>(damageMax - damage) / static_cast<float>(damageMax);
}

// Water

void ChaserAI::EnterWater() {
    // Kinds that do not wade keep inWater false here, so by default they make no splash.
    if (!kind.wades) return;
    inWater = true;
    SetSubmerged(true);
    // RunSpeed can be overridden, so the speed is taken anew whenever inWater changes.
    ResetSpeed();
}

void ChaserAI::OutWater() {
    if (!kind.wades) return;
    inWater = false;
    SetSubmerged(false);
    ResetSpeed();
}

// The partner

bool ChaserAI::OnlineAnimalUpdate() {
    // True stops OnStep from deciding, and that also holds when there is no partner to follow but
    // this side has no right to decide.
    if (!FollowsPartner()) return IsPlayer2NoRight();
    const AnimalStatus status = myOnlineStatus->status;
    const bool hurries = status == AnimalStatus::Running || status == AnimalStatus::GaveUp;
    const Gait gait = IsAtOnlineTarget() ? Gait::Idle : hurries ? Gait::Run : Gait::Walk;
    // Only on a change, or the copy would growl at every step of a run.
    if (gait != walkType) SetGait(gait);
    if (gait == Gait::Idle) return true;
    speed = CopySpeed(status);
    StepTowards(myOnlineStatus->targetPos);
    return true;
}

std::optional<OnlineAnimalStatus> ChaserAI::GetOnlineAnimalStatus() {
    if (!BaseAI::GetOnlineAnimalStatus() || !IsSharedOnline()) return myOnlineStatus;
    OnlineAnimalStatus& record = *myOnlineStatus;
    const auto tell = [&](AnimalStatus status, float secondsAhead) {
        record.status = status;
        record.targetPos = PointAhead(secondsAhead);
    };
    if (isDie) {
        tell(AnimalStatus::Dead, 0);
    } else if (inDangerTrap) {
        tell(AnimalStatus::Trapped, 0);
    } else if (isGiveUp) {
        // Must be tested before the chase states, because followPeople stays set during a retreat.
        tell(AnimalStatus::GaveUp, kRetreatSeconds);
    } else if (!followPeople) {
        tell(AnimalStatus::Unaware, idleWalkTime);
    } else if (walkType == Gait::Idle || !WantsToMove()) {
        tell(AnimalStatus::Standing, 0);
    } else {
        tell(walkType == Gait::Run ? AnimalStatus::Running : AnimalStatus::Walking, betTime);
    }
    // Used up by one status: target and current position are made equal, so the copy heads for
    // where the animal really is.
    if (std::exchange(strayed, false)) record.targetPos = record.currentPos;
    // An attacking animal is assigned to the host, and any other chaser to this side. An unaware
    // one keeps the control that its record already has.
    if (isAnimalAttack) {
        record.onlineControl = OnlineConstants::kHost;
    } else if (followPeople) {
        record.onlineControl = OnlineConstants::OnlineType;
    }
    told = Told{.from = record.currentPos, .to = record.targetPos, .speed = CopySpeed(record.status)};
    return record;
}

// Uses the kind's fixed speeds and not RunSpeed, because the copy moves at this speed and
// TellIfStrayed predicts it from the same figure.
float ChaserAI::CopySpeed(AnimalStatus status) const {
    const bool hurries = status == AnimalStatus::Running || status == AnimalStatus::GaveUp;
    return hurries ? kind.runSpeed : kind.walkSpeed;
}

// Its copy goes straight to the target that it was told, while here it may be held against the player it chases
// or pushed aside by a hit. Its decisions come seconds apart, and the copy would stand units away in between.
void ChaserAI::TellIfStrayed() {
    if (!told || isDie || !OnlineConstants::IsOnline() || !IsSharedOnline()) return;
    told->seconds += engine::Time::Delta();
    // Told to go from x 0 to x 6 at speed 3, the copy is at 3 after one second. An animal held at
    // x 2 is then 1 away, more than 0.75, and is reported.
    const Vec3 copy = engine::MoveTowards(told->from, told->to, told->speed * told->seconds);
    if (engine::Distance(Position(), copy) <= kCopyStrays) return;
    strayed = true;
    MoveOnlineAnimals();
}

void ChaserAI::ShowAnimStatusOnline() {
    if (!IsSharedOnline()) return;
    if (isDie) {
        RemoveAnimalMap();
        return ShowDeath();
    }
    inDangerTrap = myOnlineStatus->status == AnimalStatus::Trapped;
    if (inDangerTrap) Owner().SetPosition(myOnlineStatus->currentPos);
    // Without HeadAway, since the copy takes its course from the target in the status.
    if (myOnlineStatus->status == AnimalStatus::GaveUp) Withdraw();
}
