/*
 * Flies a bird back and forth along a row of perches and handles its fright, death and collection.
 * BeActiveFlyPoint supplies the perches, and currentPosId names the one it sits on or flies to.
 * Each step follows the training exit, the online target or the local path, in that order. Fright
 * does not move the bird itself but shortens idleTime, which the local path acts on.
 */
#include "animals/prey/BirdAI.h"

#include "core/Anim.h"
#include "core/GameData.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "level/LevelRules.h"
#include "progress/HideTaskManager.h"

namespace {

constexpr float kLandingDistance = 0.1f;
constexpr engine::Vec3 kTrainingExit{100, 10, 0};
constexpr float kTrainingFlightSeconds = 3;
constexpr int kFluteInTreeStage = 5;

}  // namespace

BirdAI::BirdAI() {
    speed = Speed::BirdSpeed;
}

void BirdAI::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("birdType", birdType);
    field("birdNormalClip", birdNormalClip);
    field("birdHurtClip", birdHurtClip);
    field.State("flying", flying);
    field.State("currentPosId", currentPosId);
}

void BirdAI::OnStart() {
    SysSpritePos();
}

void BirdAI::OnStep() {
    if (trainFlyRun) {
        StepTowards(kTrainingExit);
    } else if (!isDie && Player2NotControl()) {
        SetFlying(!IsAtOnlineTarget());
        FlyTowards(myOnlineStatus->targetPos);
    } else if (!isDie) {
        FollowPath();
    }
    SysSpritePos();
}

void BirdAI::FollowPath() {
    // With a single perch the bird stays put, even when frightened. ChangePos relies on this
    // check, since with one perch it would step to index -1.
    if (flyPoints.size() > 1) {
        idleTime -= engine::Time::Delta();
        if (idleTime <= 0) ChangePos();
    }
    if (flying) FlyTowards(flyPoints[currentPosId]);
}

void BirdAI::ChangePos() {
    const bool atEnd = currentPosId + 1 == std::ssize(flyPoints);
    // It moves one perch at a time. With three perches, it goes from the first to the second and
    // from the last back to the second. From the middle, draws of 0 to 5 take it back and higher
    // ones forward.
    const bool back = atEnd || (currentPosId > 0 && engine::Random::Range(0, 10) < 6);
    currentPosId += back ? -1 : 1;
    // The countdown also runs during the flight, so the 8 to 12 seconds include the way there.
    idleTime = engine::Random::Range(8.f, 12.f);
    SetFlying(true);
    SetFaceRight(flyPoints[currentPosId].x >= Position().x);
    Play(birdNormalClip);
    MoveOnlineAnimals();
}

void BirdAI::FlyTowards(engine::Vec3 perch) {
    StepTowards(perch);
    if (engine::Distance(Position(), perch) >= kLandingDistance) return;
    // Snapping to the perch removes the remaining gap of under 0.1, so that small errors do not
    // add up.
    Owner().SetPosition(perch);
    SetFlying(false);
}

void BirdAI::SetFlying(bool value) {
    flying = value;
    anim->SetBool(Anim::DoFly, value);
}

void BirdAI::OnTriggerEnter(engine::Collider& other) {
    OfferCarcass(other, true);
    if (IsPlayerBody(other)) BeDanger();
}

void BirdAI::OnTriggerExit(engine::Collider& other) {
    OfferCarcass(other, false);
}

void BirdAI::BeActiveFlyPoint(std::span<const engine::Vec3> points) {
    // Without perches the bird is not revived, and front() below would have nothing to return.
    if (points.empty()) return;
    flyPoints.assign(points.begin(), points.end());
    currentPosId = 0;
    Revive(flyPoints.front());
    SysSpritePos();
    MarkOnMap(birdType);
}

void BirdAI::BeDanger() {
    if (isDie || OnlineAnimalActionCheck(kFrightAction)) return;
    // The short wait makes a startled bird leave within half a second, through the same ChangePos
    // as an ordinary move.
    idleTime = engine::Random::Range(0.1f, 0.4f);
}

void BirdAI::BeDie(DieType dieType) {
    // A second killing blow must not count the catch or empty the home again.
    if (isDie) return;
    LieDead(yujingCircle->Radius());
    RecordHomeAsEmpty();
    CheckCatchDieType(dieType, birdType);
    Play(birdHurtClip);
    if (Level::HasQuest(HideTask::OldManAgain) &&
        HideTaskManager::instance->GetTaskEnd(HideTask::OldManAgain) == kFluteInTreeStage) {
        HideTaskManager::instance->CheckChibaNeedDown(Position());
    }
    MoveOnlineAnimals();
}

void BirdAI::BeCatch() {
    CatchIfBagHasRoom();
}

void BirdAI::SyncDoingCaiji() {
    PutInBag(birdType);
}

std::optional<OnlineAnimalStatus> BirdAI::GetOnlineAnimalStatus() {
    if (BaseAI::GetOnlineAnimalStatus() && !isDie && !flyPoints.empty()) {
        // The perch is sent instead of the present position, because the receiving side flies the
        // bird to targetPos by itself. The base's result is tested first, since without a status
        // there is nothing to write to.
        myOnlineStatus->targetPos = flyPoints[currentPosId];
    }
    return myOnlineStatus;
}

void BirdAI::ShowAnimStatusOnline() {
    // Only death is shown here. The home record and the catch count are left to BeDie.
    if (!isDie) return;
    RemoveAnimalMap();
    LieDead(yujingCircle->Radius());
    Play(birdHurtClip);
}

void BirdAI::SetTrainFlyRun() {
    if (!Level::Rules().lesson) return;
    Play(birdNormalClip);
    trainFlyRun = true;
    // The flag is set on the animator alone. flying stays as it was, because OnStep no longer
    // follows the path once trainFlyRun is set.
    anim->SetBool(Anim::DoFly, true);
    After(kTrainingFlightSeconds, [this] { BeHidden(); });
}
