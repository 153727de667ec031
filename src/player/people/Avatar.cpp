#include "player/people/Avatar.h"

#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/Layers.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "level/DayManager.h"
#include "level/water/FishingEnter.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/PlayerBeHidden.h"

using Action = OnlineActionType;

namespace {

constexpr float kArrived = 0.1f;
constexpr float kTooFarToWalk = 20;

void MoveToLayer(engine::Object& object, std::string_view layer) {
    object.layer = layer;
    for (const auto& child : object.Children()) MoveToLayer(*child, layer);
}

}  // namespace

void Avatar::Become(int partnerUid, engine::Vec3 pos) {
    on = true;
    uid = partnerUid;
    target = pos;
}

bool Avatar::HoldsStill() const {
    return lastAction == Action::ToCaiji || lastAction == Action::ToSleep || lastAction == Action::ToEat ||
           lastAction == Action::ToSit || lastAction == Action::ToCook;
}

bool Avatar::HasArrived(engine::Vec3 from) const {
    return engine::Distance(from, target) <= kArrived;
}

engine::Vec3 Avatar::StepFrom(engine::Vec3 from, bool aboard, engine::Vec3 drift) const {
    if (engine::Distance(from, target) > kTooFarToWalk) return target;
    const float stride = !aboard || walking ? speed * engine::Time::Delta() : 0;
    return engine::MoveTowards(from, target, stride) + drift;
}

bool Avatar::AnnouncesWalking() const {
    return lastAction == Action::ToSit || lastAction == Action::ToEndCook;
}

void PeoplePlayer::SetThePeopleNpc(engine::Vec3 pos, int uid) {
    avatar.Become(uid, pos);
    nameTag = "People_NPC_Tag";
    PlaceAvatar(pos);
    ToIdle();
    MoveToLayer(Owner(), Layers::OnlineNPC);
    // Fires, waters, animals and fish know the local player by these two.
    Owner().tag = Layers::OnlineNPC;
    fishingLine.DisableHook();
    waterBtn->SetActive(false);
    Get<PlayerBeHidden>()->SetEnabled(false);
    actionTail->SetIsNpcActionTail();
}

void PeoplePlayer::PlaceAvatar(engine::Vec3 pos) {
    avatar.HeadFor(pos);
    Owner().SetPosition(pos);
}

void PeoplePlayer::SyncPeoplePosition() {
    if (avatar.HoldsStill()) return;
    if (avatar.HasArrived(Position())) {
        if (avatar.LastAction() != Action::ToRun && !avatar.IsWalking()) return;
        ToIdle();
        avatar.Did(Action::ToIdle);
        return;
    }

    const bool lostWalkingPose = avatar.IsWalking() && !water.IsAboard() && anim->GetFloat(Anim::Speed) == 0;
    if (avatar.LastAction() != Action::ToRun || lostWalkingPose) ToRun();
    avatar.Did(Action::ToRun);
    if (water.IsWading() && !water.IsSwimming()) water.ShowWake(true);
    if (!aim.IsAiming()) SetPositionFaceRight(avatar.Target());

    Owner().SetPosition(avatar.StepFrom(Position(), water.IsOnBoat(), water.BoatDrift()));
    BringBoatAlong();
}

void PeoplePlayer::SetOnlinePosotion(engine::Vec3 pos) {
    if (IsAvatar()) avatar.HeadFor(pos);
}

void PeoplePlayer::SetOnlineSpeed(float value) {
    if (IsAvatar()) avatar.SetSpeed(value);
}

void PeoplePlayer::SetActionTypeServerToNpc(Action value) {
    if (!IsAvatar()) return;
    switch (value) {
        case Action::ToIdle: ToIdle(); break;
        case Action::ToRun: ToRun(); break;
        case Action::ToCaiji: ToCaiji(); break;
        case Action::ToReadyShoot: ToReadyShoot(); break;
        case Action::ToResetShoot:
            ToResetShoot();
            aim.Lower();
            ToIdle();
            break;
        case Action::ToSwim: ToSwim(); break;
        case Action::ToNotSwim: NotToSwim(); break;
        case Action::ToEndEat: EndEat(); break;
        case Action::ToEndCook: meals.TakeOffSpit(); break;
        case Action::ToEndPickUp: DropLoad(); break;
        case Action::ToFishing: ShowCast(true); break;
        case Action::ToEndFishing: ShowCast(false); break;
        default: break;  // The message that came before it has set the pose.
    }
    avatar.Did(value);
}

void PeoplePlayer::SetActionTypeWithPosServerToNpc(const OnlineActionWithPos& value) {
    if (!IsAvatar()) return;
    if (value.actionType == Action::ToSleep) {
        ToSleep(value.pos, nullptr);
        HideDefaultTool();
    } else if (value.actionType == Action::ToSit) {
        PlaceAvatar(value.pos);
        ToSit();
    }
    avatar.Did(value.actionType);
}

void PeoplePlayer::SetActionTypeWithWupingServerToNpc(const OnlineActionWithWuping& value, engine::Sprite floorSprite) {
    if (!IsAvatar()) return;
    if (value.actionType == Action::ToEat) {
        ShowEating(value.wuping);
    } else if (value.actionType == Action::ToPickUp && floorSprite) {
        ShowLoad(floorSprite, BuildUtil::GetFloorThingScale(value.wuping));
    }
    avatar.Did(value.actionType);
}

void PeoplePlayer::SetActionTypeWithCookServerToNpc(const OnlineActionWithCook& value) {
    if (!IsAvatar()) return;
    if (value.actionType == Action::ToCook) {
        PlaceAvatar(value.pos);
        SetFaceRight(OnlineConstants::IsSecondPlayer());
        ToSit();
        meals.ShowSpit(value.wuping);
    }
    avatar.Did(value.actionType);
}

void PeoplePlayer::SetFaceRightServerToNpc(bool right) {
    if (IsAvatar()) SetFaceRight(right);
}

void PeoplePlayer::SetIntoWaterServerToNpc(bool into) {
    if (IsAvatar()) SetWading(into);
}

void PeoplePlayer::SetHandThingServerToNpc(const OnlineHand& hand) {
    if (!IsAvatar()) return;
    if (hand.handFire && !IsHuobaInHand()) {
        hands.ShowTorch(true);
        DayManager::instance->BuildPeopleFirePoint(Owner(), nameTag, true);
    } else if (!hand.handFire && IsHuobaInHand()) {
        HideTorch();
    }
    ShowHandThing(engine::EnumFromNumber<HandThing>(hand.handId).value_or(HandThing::None));
}

void PeoplePlayer::SetDefaultToolServerToNpc(const OnlineDefaultTool& tool) {
    if (!IsAvatar()) return;
    if (tool.toolId < 0) return HideDefaultTool();
    work.TakeUp(tool.wp);
    ShowDefaultTool(engine::EnumFromNumber<DefaultTool>(tool.toolId).value_or(DefaultTool::Item));
}

void PeoplePlayer::SetEnumDoServerToNpc(OnlineDo what) {
    if (IsAvatar() && (what == OnlineDo::DouliPutOn || what == OnlineDo::DouliPutDown)) {
        wardrobe.ShowHat(true, what == OnlineDo::DouliPutOn);
    }
}

void PeoplePlayer::OnlineNpcToThrow(int type, float xPower, float yPower) {
    if (IsAvatar()) actionTail->Launch(static_cast<PeopleActionTail::Kind>(type), xPower, yPower);
}
