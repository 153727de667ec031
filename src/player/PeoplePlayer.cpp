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
    water.Bind(field);
    field("wudiObj", wudiObj);
    field("fireSword", fireSword);

    field("carrySprite", carrySprite);
    field("meatObj", meatObj);
    field("meatSprite", meatSprite);
    field("eatSprite", eatSprite);
    field("waterBox", waterBox);
    field("drinkWaterObj", drinkWaterObj);
    field("openThing", openThing);
    field("chibaObj", chibaObj);
    field("defaultTools", defaultTools);

    field("huobaHand", huobaHand);
    field("huobaFireObj", huobaFireObj);
    field("torchFx", torchFx);
    field("throwStoneHand", throwStoneHand);
    field("throwZuziHand", throwZuziHand);
    field("throwBaozhuHand", throwBaozhuHand);
    field("throwGong", throwGong);
    field("throwGongClose", throwGongClose);
    field("throwGongOpen", throwGongOpen);
    field("gongSpriteHand", gongSpriteHand);
    field("mengguGong", mengguGong);
    fishingLine.Bind(field);

    wardrobe.Bind(field);
}

void PeoplePlayer::BindState(engine::Fields& field) {
    field.State("x", Position().x);
    field.State("z", Position().z);
    field.State("speed", speed);
    field.State("faceRight", faceRight);
    field.State("canMove", canMove);
    field.State("isTalking", isTalking);
    field.State("isDie", isDie);
    field.State("beHurt", beHurt);
    field.State("inDangerNum", inDangerNum);
    field.State("willDoneAction", willDoneAction);
    field.State("handThingId", handThingId);
    field.State("readyShoot", readyShoot);
    field.State("inFishing", fishingLine.IsCasting());
    field.State("moveDrop", moveDrop);
    field.State("lastCarryObj", lastCarryObj);
    field.State("lastMyFire", lastMyFire);
    field.State("lastMyYingdi", lastMyYingdi);
    field.State("intoWater", water.IsWading());
    field.State("inOutSea", water.IsSwimming());
    field.State("inBoating", water.IsAboard());
    field.State("clothesPiyiDay", wardrobe.Worn().piyi);
    field.State("clip", anim ? anim->Clip() : std::string());
}

void PeoplePlayer::OnCreate() {
    if (ifHomeIndex) return;
    if (!IsInLevel()) {
        Owner().SetPosition(kTrainingStart);
        ClothesDayInit();
    }
    waterFast = PrefsUtil::GetShopThingStatus(ShopThing::WaterFast) > 0;
    charController->SetRadius(kSeatedRadius);
}

void PeoplePlayer::OnStep() {
    if (ifHomeIndex) return;
    if (isNpc) {
        SyncPeoplePosition();
    } else {
        if (IsInLevel()) {
            SufferCold();
            if (fishingLine.CountDown()) EndTheFishing();
            SufferExposure();
            if (isWudi && CountDown(wudiTime)) NoneWudi();
        }
        AdvanceAction();
        ToMove();
    }
    TellAnimator();
}

void PeoplePlayer::OnAnimationEvent(std::string_view name) {
    if (name == "ToThrowEnd" && !isNpc) ToThrowEnd();
}

// No rule reads these parameters: they only choose among the variants of a pose.
void PeoplePlayer::TellAnimator() {
    anim->SetBool(Anim::DoDie, isDie);
    anim->SetBool("Hurt", beHurt && !water.IsSwimming());
    anim->SetBool("Fishing", fishingLine.ShowsCast());
    anim->SetBool("Cooking", meatObj->IsActiveSelf());
    anim->SetBool("Child", hungTovi);
    anim->SetBool("FarHand", IsHuobaInHand() || handThingId == HandThing::Bow);
    anim->SetInt("Hand", static_cast<int>(handThingId));
    anim->SetInt("Tool", static_cast<int>(shownTool));
    anim->speed = beFrozen ? 0 : 1;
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
    return OnlineManager::instance ? OnlineManager::instance->DistanceNpc(Position()) : 0;
}

bool PeoplePlayer::IsFarNpc() const {
    return GetNpcDistance() > kNearPartner;
}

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

namespace {

/// Forgets `place` if it is the one that `mine` holds.
template <class Place>
bool Forget(engine::Ref<Place>& mine, engine::Ref<Place> place) {
    if (!mine || mine != place) return false;
    mine = nullptr;
    return true;
}

}  // namespace

bool PeoplePlayer::LeavesFire(engine::Ref<FireWupi> fire) {
    return Forget(lastMyFire, fire);
}

bool PeoplePlayer::LeavesCamp(engine::Ref<BaseYingdiWupi> camp) {
    return Forget(lastMyYingdi, camp);
}

bool PeoplePlayer::LeavesFilter(engine::Ref<GuolvqiWupi> filter) {
    return Forget(lastGuolvqi, filter);
}

bool PeoplePlayer::LeavesPlot(engine::Ref<NituWupi> plot) {
    return Forget(lastNitu, plot);
}
