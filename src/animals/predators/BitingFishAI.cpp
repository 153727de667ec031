/*
 * Adapts the common chase to fish, whose noticing and biting depend on inWater. The base class
 * runs the chase, and the overrides here gate it by water, change the direction of flight and add
 * the handling of death and catch. The two species differ in their idle time: one roams in Rest,
 * while the other keeps the empty Rest and charges from OnPlayerNear the moment it notices the
 * player.
 */
#include "animals/predators/BitingFishAI.h"

#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/people/WaterAndBoat.h"
#include "player/throwing/ThrowManager.h"

namespace {

// With this temper a fish 2 to 4 away runs on 7 draws of 10. From 4 to 8 away it stands on a 9,
// walks on a 7 or 8, and otherwise runs on 6 of 10 second draws, so 42 times in 100.
constexpr ChaserKind BitingFish(Wuping item) {
    return {.bite = Animals::Fish,
            .item = item,
            .walkSpeed = Speed::DaeyuSpeed,
            .runSpeed = 2 * Speed::DaeyuSpeed,
            .homeRadius = 40,
            .minThinkSeconds = 2,
            .maxThinkSeconds = 4,
            .temper = {.closeRun = 3, .nearIdle = 9, .nearWalk = 7, .nearRun = 4},
            .alarmsPlayer = false};
}

// ChaserAI keeps a reference to its kind, so these must outlive every fish.
constexpr ChaserKind kPiranha = BitingFish(Wuping::ShirenFishFresh);
constexpr ChaserKind kStonefish = BitingFish(Wuping::StoneFishFresh);
constexpr float kRoamRange = 4, kRoamSeconds = 2;
constexpr float kDiveSeconds = 1;

}  // namespace

ShirenyuAI::ShirenyuAI() : BitingFishAI(kPiranha) {}
ShitouyuAI::ShitouyuAI() : BitingFishAI(kStonefish) {}

void BitingFishAI::OnTriggerEnter(engine::Collider& other) {
    if (!inWater) return;
    const bool wasChasing = followPeople;
    ChaserAI::OnTriggerEnter(other);
    // The base call may refuse the chase, and later contacts find it already on, so the hook fires
    // just on the change from unaware to chasing.
    if (followPeople && !wasChasing) OnPlayerNear();
}

void BitingFishAI::BeActive(engine::Vec3 homePos) {
    ChaserAI::BeActive(homePos);
    SetSubmerged(true);
    // Must follow the base call, whose Reset calls OutWater; otherwise the fish would notice
    // nothing.
    EnterWater();
}

void BitingFishAI::BeDie(DieType dieType) {
    if (isDie) return;
    DieInTheOpen();
    RecordHomeAsEmpty();
    CheckCatchDieType(dieType, kind.item);
    if (dieType == DieType::Fork) ThrowManager::instance->ShowAnimalBloods(Position());
    MoveOnlineAnimals();
}

void BitingFishAI::SyncDoingCaiji() {
    isDie = false;
    PutInBag(kind.item);
}

void BitingFishAI::OutOfDanger() {
    ChaserAI::OutOfDanger();
    // Without its body it cannot tell where the water ends, and would be seen swimming over land.
    After(kDiveSeconds, [this] { OutWater(); });
}

void BitingFishAI::HeadAway() {
    // The player's position mirrored through the fish: with the fish at x 5 and the player at x 3,
    // it heads for x 7.
    RunFor(2.f * Position() - PlayerPosition());
}

bool BitingFishAI::CanBitePlayer() const {
    return inWater && survivor::Water().IsWading();
}

void ShirenyuAI::Rest() {
    if (IsTimeToDecide()) {
        DrawWanderHeading(homePosition, kRoamRange);
        // GetOnlineAnimalStatus uses this to tell the partner how far the present heading leads,
        // so it is set before the status goes out.
        idleWalkTime = kRoamSeconds;
        MoveOnlineAnimals();
    }
    StepAhead();
}

bool ShirenyuAI::MakesSplash() const {
    return inWater && survivor::Water().IsWading();
}

bool ShirenyuAI::FollowsPartner() const {
    // The piranha moves even when unaware, so its roaming is followed too, not just its chase.
    return NotInOnlineControl() || (Player2NotControl() && myOnlineStatus->status == AnimalStatus::Unaware);
}
