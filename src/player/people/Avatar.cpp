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

bool HoldsStill(Action action) {
    return action == Action::ToCaiji || action == Action::ToSleep || action == Action::ToEat ||
           action == Action::ToSit || action == Action::ToCook;
}

}  // namespace

void PeoplePlayer::SetThePeopleNpc(engine::Vec3 pos, int uid) {
    onlineUid = uid;
    isNpc = true;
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
    olTargetPos = pos;
    Owner().SetPosition(pos);
}

void PeoplePlayer::SyncPeoplePosition() {
    if (HoldsStill(olActionType)) return;
    const float distance = engine::Distance(Position(), olTargetPos);
    if (distance <= kArrived) {
        if (olActionType != Action::ToRun && !onlineWalkStatus) return;
        ToIdle();
        olActionType = Action::ToIdle;
        return;
    }

    const bool lostWalkingPose = onlineWalkStatus && !water.IsAboard() && anim->GetFloat(Anim::Speed) == 0;
    if (olActionType != Action::ToRun || lostWalkingPose) ToRun();
    olActionType = Action::ToRun;
    if (water.IsWading() && !water.IsSwimming()) water.ShowWake(true);
    if (!readyShoot) SetPositionFaceRight(olTargetPos);

    const float stride = !IsOnBoat() || onlineWalkStatus ? olSpeed * engine::Time::Delta() : 0;
    Owner().SetPosition(engine::MoveTowards(Position(), olTargetPos, stride) + BoatDrift());
    if (distance > kTooFarToWalk) Owner().SetPosition(olTargetPos);
    BringBoatAlong();
}

void PeoplePlayer::SetOnlinePosotion(engine::Vec3 pos) {
    if (isNpc) olTargetPos = pos;
}

void PeoplePlayer::SetOnlineSpeed(float value) {
    if (isNpc) olSpeed = value;
}

void PeoplePlayer::SetActionTypeServerToNpc(Action value) {
    if (!isNpc) return;
    switch (value) {
        case Action::ToIdle: ToIdle(); break;
        case Action::ToRun: ToRun(); break;
        case Action::ToCaiji: ToCaiji(); break;
        case Action::ToReadyShoot: ToReadyShoot(); break;
        case Action::ToResetShoot:
            ToResetShoot();
            readyShoot = false;
            ToIdle();
            break;
        case Action::ToSwim: ToSwim(); break;
        case Action::ToNotSwim: NotToSwim(); break;
        case Action::ToEndEat: EndEat(); break;
        case Action::ToEndCook: meatObj->SetActive(false); break;
        case Action::ToEndPickUp: DropLoad(); break;
        case Action::ToFishing: ShowCast(true); break;
        case Action::ToEndFishing: ShowCast(false); break;
        default: break;  // The message that came before it has set the pose.
    }
    olActionType = value;
}

void PeoplePlayer::SetActionTypeWithPosServerToNpc(const OnlineActionWithPos& value) {
    if (!isNpc) return;
    if (value.actionType == Action::ToSleep) {
        ToSleep(value.pos, nullptr);
        HideDefaultTool();
    } else if (value.actionType == Action::ToSit) {
        PlaceAvatar(value.pos);
        ToSit();
    }
    olActionType = value.actionType;
}

void PeoplePlayer::SetActionTypeWithWupingServerToNpc(const OnlineActionWithWuping& value, engine::Sprite floorSprite) {
    if (!isNpc) return;
    if (value.actionType == Action::ToEat) {
        ShowEating(value.wuping);
    } else if (value.actionType == Action::ToPickUp && floorSprite) {
        ShowLoad(floorSprite, BuildUtil::GetFloorThingScale(value.wuping));
    }
    olActionType = value.actionType;
}

void PeoplePlayer::SetActionTypeWithCookServerToNpc(const OnlineActionWithCook& value) {
    if (!isNpc) return;
    if (value.actionType == Action::ToCook) {
        PlaceAvatar(value.pos);
        SetFaceRight(OnlineConstants::IsSecondPlayer());
        ToSit();
        ShowSpit(value.wuping);
    }
    olActionType = value.actionType;
}

void PeoplePlayer::SetFaceRightServerToNpc(bool right) {
    if (isNpc) SetFaceRight(right);
}

void PeoplePlayer::SetIntoWaterServerToNpc(bool into) {
    if (isNpc) SetWading(into);
}

void PeoplePlayer::SetHandThingServerToNpc(const OnlineHand& hand) {
    if (!isNpc) return;
    if (hand.handFire && !IsHuobaInHand()) {
        huobaHand->SetActive(true);
        DayManager::instance->BuildPeopleFirePoint(Owner(), nameTag, true);
    } else if (!hand.handFire && IsHuobaInHand()) {
        HideTorch();
    }
    ShowHandThing(engine::EnumFromNumber<HandThing>(hand.handId).value_or(HandThing::None));
}

void PeoplePlayer::SetDefaultToolServerToNpc(const OnlineDefaultTool& tool) {
    if (!isNpc) return;
    if (tool.toolId < 0) return HideDefaultTool();
    lastKillThing = tool.wp;
    ShowDefaultTool(engine::EnumFromNumber<DefaultTool>(tool.toolId).value_or(DefaultTool::Item));
}

void PeoplePlayer::SetEnumDoServerToNpc(OnlineDo what) {
    if (isNpc && (what == OnlineDo::DouliPutOn || what == OnlineDo::DouliPutDown)) {
        wardrobe.ShowHat(true, what == OnlineDo::DouliPutOn);
    }
}

void PeoplePlayer::OnlineNpcToThrow(int type, float xPower, float yPower) {
    if (isNpc) actionTail->Launch(static_cast<PeopleActionTail::Kind>(type), xPower, yPower);
}
