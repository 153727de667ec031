/*
 * Supplies the ratel's numbers and its ways of being beaten and taken, while PredatorAI runs its
 * chase. BeBeaten either drives it off or leaves a carcass in place. When that is taken,
 * SyncDoingCaiji hides the animal and HandOverCarcass puts a separate pickable object where it
 * lay, which is also announced to the partner.
 */
#include "animals/predators/MiguanAI.h"

#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "online/OnlineWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/BaseWupi.h"

namespace {

constexpr PredatorKind kRatel{.chase = {.bite = Animals::Miguan,
                                        .item = Wuping::MiguanObj,
                                        .walkSpeed = Speed::XieziSpeed,
                                        .runSpeed = 4 * Speed::XieziSpeed,
                                        .homeRadius = 25}};

}  // namespace

MiguanAI::MiguanAI() : PredatorAI(kRatel) {
    hateZhuciFire = true;
}

/// It never regains what a trap has taken.
int MiguanAI::DrawTrapStrength() const {
    // Zero means that no strength has been set yet, so the kind's own figure serves.
    return inDangerTrapDamageMax > 0 ? inDangerTrapDamageMax : kRatel.trapStrength;
}

void MiguanAI::BeBeaten() {
    // A draw of 6 to 9 out of 0 to 9 lets it escape, 4 times in 10; otherwise it dies.
    if (engine::Random::Range(0, 10) >= 6) return BeDrivenOff();
    ThrowManager::instance->ShowAnimalBloods(Position());
    DieInTheOpen();
    AddCatchRanking(Wuping::DieMiguan);
    RecordHomeAsEmpty();
    RemoveAnimalMap();
}

void MiguanAI::RunAboutCiAndFire() {
    // An animal already in flight must not have its retreat started over.
    if (!isDie && !isGiveUp) OutOfDanger();
}

void MiguanAI::BeCatch() {
    ShowButtons(false);
    if (!inDangerTrap) BeCatchSetSync();
}

void MiguanAI::SyncDoingCaiji() {
    RemoveSyncNameTag();
    Owner().SetActive(false);
    isDie = false;
    survivor::Sounds().PlayCaijiAudioNoLoop();
    MoveOnlineAnimals();
    HandOverCarcass(Position());
}

void MiguanAI::HandOverCarcass(engine::Vec3 position) {
    const auto carcass = engine::InstantiateAt(Constants::floorAnimal.at(dieDangerAnimal), position)->Get<BaseWupi>();
    // Copied before RebuildSaveData runs, so the same record serves both the rebuild and the
    // message to the partner. GetPlaceSave must give a record here, as it is dereferenced
    // untested.
    const PlaceSave record = *carcass->GetPlaceSave();
    carcass->RebuildSaveData(record);
    carcass->StartPick();
    OnlineWupingManager::instance->CreateYingdi(carcass->nameTag, ToJson(record), OnlineConstants::OnlineType);
}
