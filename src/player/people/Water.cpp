#include "core/Anim.h"
#include "core/SortingLayers.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/building/BoatWupi.h"

namespace {

// Orders on the Ground layer, where the water's surface lies between the first two and the last.
constexpr int kSunkenShadowOrder = -5;
constexpr int kSunkenOrder = -4;
constexpr int kShadowOrder = 5;

void Sink(const std::vector<engine::Ref<engine::SpriteRenderer>>& pictures, bool sunken) {
    for (const auto& picture : pictures) {
        picture->layer = sunken ? SortingLayers::Ground : SortingLayers::Default;
        picture->order = sunken ? kSunkenOrder : 0;
    }
}

}  // namespace

void PeoplePlayer::CrossesWaterArea(engine::ObjectId area, bool entering, bool openSea, WaterKind kind) {
    if (isNpc) return;
    std::vector<engine::ObjectId>& areas = openSea ? lastOutSeaEnterHashCode : lastSeaEnterHashCode;
    std::erase(areas, area);
    if (entering) {
        areas.push_back(area);
        EnterWater(kind);
    } else if (areas.empty()) {
        OutWater();
    }
}

void PeoplePlayer::EnterWater(WaterKind kind) {
    SetWading(true);
    if (lastBoatWupi && !lastBoatWupi->boating) lastBoatWupi->StartMoveBoat();
    DecideSwim();
    ResetSpeed();
    inWaterType = kind;
    if (kind == WaterKind::Drinkable && HealthManager::instance->CanDrink()) waterBtn->SetActive(true);
    InToWaterToServer(true);
}

void PeoplePlayer::OutWater() {
    DecideSwim();
    if (!lastSeaEnterHashCode.empty() || !lastOutSeaEnterHashCode.empty()) return;

    SetWading(false);
    ResetSpeed();
    waterBtn->SetActive(false);
    peopleSound->EndAudio();
    walkGrass = false;
    if (inBoating) {
        inBoating = false;
        if (lastBoatWupi) lastBoatWupi->EndMoveBoat();
        lastBoatWupi = nullptr;
    }
    InToWaterToServer(false);
}

// He swims only where there is nothing but open sea: where it meets the coast he wades.
void PeoplePlayer::DecideSwim() {
    const bool outOfDepth = !lastOutSeaEnterHashCode.empty() && lastSeaEnterHashCode.empty();
    if (inBoating || outOfDepth == inOutSea) return;
    outOfDepth ? ToSwim() : NotToSwim();
}

void PeoplePlayer::ToSwim() {
    if (IsHuobaInHand()) HuobaEndTime();
    inOutSea = true;
    if (isNpc) {
        ToResetShoot();
        readyShoot = false;
    } else {
        CancelAim();
        ToolManager::instance->Switch(HandThing::None);
        peopleSound->EndAudio();
    }
    for (const auto flag : {Anim::DoCai, Anim::DoSleep, Anim::DoSit, Anim::DoDrink}) anim->SetBool(flag, false);
    anim->SetBool(Anim::DoSwim, true);
    enterWaterFollower->SetActive(false);
    SetSwimLook(true);
    ActionTypeSubmitToServer(OnlineActionType::ToSwim);
}

void PeoplePlayer::NotToSwim() {
    inOutSea = false;
    ToIdle();
    SetSwimLook(false);
    SetWading(intoWater);
    ActionTypeSubmitToServer(OnlineActionType::ToNotSwim);
}

void PeoplePlayer::LeaveTheBoat() {
    if (!inBoating) return;
    inBoating = false;
    SetWading(intoWater);
    OutWater();
    ThrowManager::instance->ShowWaterSlash(Position());
    lastBoatWupi = nullptr;
    ResetSpeed();
}

void PeoplePlayer::Boards(engine::Ref<BoatWupi> boat) {
    inBoating = true;
    NotToSwim();
    lastBoatWupi = boat;
    ResetSpeed();
}

void PeoplePlayer::ThrownOffBoat() {
    inBoating = false;
    lastBoatWupi = nullptr;
    SetIntoWaterServerToNpc(intoWater);
    ResetSpeed();
}

void PeoplePlayer::SetWading(bool wading) {
    intoWater = wading;
    shadow->order = wading ? kSunkenShadowOrder : kShadowOrder;
    Sink(buttomLegs, wading && !inBoating);
    if (!wading) enterWaterFollower->SetActive(false);
}

void PeoplePlayer::SetSwimLook(bool swimming) {
    shadow->Owner().SetActive(!swimming);
    swimWaterFollower->SetActive(swimming);
    Sink(outSeabuttomThings, swimming);
    ThrowManager::instance->ShowWaterSlash(Position());
}

bool PeoplePlayer::IsOnBoat() const {
    return inBoating && lastBoatWupi;
}

/// How far the boat carries him in this step.
engine::Vec3 PeoplePlayer::BoatDrift() const {
    if (!IsOnBoat()) return {};
    return engine::Vec3(lastBoatWupi->GetSpeedX(), 0, lastBoatWupi->GetSpeedY()) * engine::Time::Delta();
}

void PeoplePlayer::BringBoatAlong() {
    constexpr engine::Vec3 kJustBehind{0, 0, 0.1f};
    if (IsOnBoat()) lastBoatWupi->BoatFollowPeople(Position() + kJustBehind);
}
