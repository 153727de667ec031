/*
 * Turns a PeoplePlayer into the body of the online partner and replays on it what that partner
 * reports. SetThePeopleNpc switches it on; after that, received positions become a target that
 * SyncPeoplePosition moves the body towards, while action messages set its poses. The two share
 * the last action, which decides whether the body holds still or has to start walking. While the
 * avatar is off, the handlers ignore their messages, except for SetClothesServerToNpc.
 */
#include "player/people/Avatar.h"

#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/Layers.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "level/DayManager.h"
#include "level/water/FishingEnter.h"
#include "online/OnlineManager.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/PlayerBeHidden.h"

using Action = OnlineActionType;

namespace {

constexpr float kArrived = 0.1f;
// Beyond this distance the body is put straight on the target.
constexpr float kTooFarToWalk = 20;

// Works down through all children, so that nested parts of the body change layer as well.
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

// During these actions SyncPeoplePosition leaves the body where it is, even if the target has
// moved, so walking does not break the pose.
bool Avatar::HoldsStill() const {
    return lastAction == Action::ToCaiji || lastAction == Action::ToSleep || lastAction == Action::ToEat ||
           lastAction == Action::ToSit || lastAction == Action::ToCook;
}

bool Avatar::HasArrived(engine::Vec3 from) const {
    return engine::Distance(from, target) <= kArrived;
}

// A target more than 20 away is returned as it is, without drift. Nearer ones are approached by
// speed times frame time: speed 5 and a delta of 0.02 give a stride of 0.1. Someone aboard who is
// not walking has a stride of 0 and moves by the drift alone.
engine::Vec3 Avatar::StepFrom(engine::Vec3 from, bool aboard, engine::Vec3 drift) const {
    if (engine::Distance(from, target) > kTooFarToWalk) return target;
    const float stride = !aboard || walking ? speed * engine::Time::Delta() : 0;
    return engine::MoveTowards(from, target, stride) + drift;
}

bool Avatar::AnnouncesWalking() const {
    return lastAction == Action::ToSit || lastAction == Action::ToEndCook;
}

void PeoplePlayer::SetThePeopleNpc(engine::Vec3 pos, int uid) {
    // Must come first: SetOnlinePosotion ignores positions while the avatar is off, and Announces
    // turns false only once it is on.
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

// Target and body are set together. If only the body were moved, the next SyncPeoplePosition could
// walk it back to the old target.
void PeoplePlayer::PlaceAvatar(engine::Vec3 pos) {
    avatar.SetOnlinePosotion(pos);
    Owner().SetPosition(pos);
}

void PeoplePlayer::SyncPeoplePosition() {
    if (avatar.HoldsStill()) return;
    if (avatar.HasArrived(Position())) {
        // Only a body that was on the move is set to idle on arrival. Another pose struck on the
        // spot, such as fishing, is left alone.
        if (avatar.LastAction() != Action::ToRun && !avatar.IsWalking()) return;
        ToIdle();
        avatar.Did(Action::ToIdle);
        return;
    }

    // The avatar counts as walking, yet the animator shows no speed, so something has replaced the
    // pose. ToRun is then called again; otherwise it is called just once, when the walk starts.
    const bool lostWalkingPose = avatar.IsWalking() && !water.IsAboard() && anim->GetFloat(Anim::Speed) == 0;
    if (avatar.LastAction() != Action::ToRun || lostWalkingPose) ToRun();
    avatar.Did(Action::ToRun);
    if (water.IsWading() && !water.IsSwimming()) water.ShowWake(true);
    // While aiming, the body keeps the facing that was announced and does not turn towards its
    // target.
    if (!aim.IsAiming()) SetPositionFaceRight(avatar.Target());

    Owner().SetPosition(avatar.StepFrom(Position(), water.IsOnBoat(), water.BoatDrift()));
    BringBoatAlong();
}

void Avatar::SetOnlinePosotion(engine::Vec3 pos) {
    if (on) target = pos;
}

void Avatar::SetOnlineSpeed(float value) {
    if (on) speed = value;
}

void Avatar::SetActionTypeServerToNpc(Action value) {
    if (!on) return;
    PeoplePlayer& me = *body;
    switch (value) {
        case Action::ToIdle: me.ToIdle(); break;
        case Action::ToRun: me.ToRun(); break;
        case Action::ToCaiji: me.ToCaiji(); break;
        case Action::ToReadyShoot: me.ToReadyShoot(); break;
        case Action::ToResetShoot:
            me.ToResetShoot();
            // Lowering the aim lets SyncPeoplePosition turn the body towards its target again.
            me.aim.Lower();
            me.ToIdle();
            break;
        case Action::ToSwim: me.ToSwim(); break;
        case Action::ToNotSwim: me.NotToSwim(); break;
        case Action::ToEndEat: me.EndEat(); break;
        case Action::ToEndCook: me.meals.TakeOffSpit(); break;
        case Action::ToEndPickUp: me.DropLoad(); break;
        case Action::ToFishing: me.ShowCast(true); break;
        case Action::ToEndFishing: me.ShowCast(false); break;
        default: break;  // The message that came before it has set the pose.
    }
    Did(value);
}

// Sitting needs the body placed before the pose, while ToSleep is handed the place itself. Other
// actions are only recorded.
void Avatar::SetActionTypeWithPosServerToNpc(const OnlineActionWithPos& value) {
    if (!on) return;
    PeoplePlayer& me = *body;
    if (value.actionType == Action::ToSleep) {
        me.ToSleep(value.pos, nullptr);
        me.HideDefaultTool();
    } else if (value.actionType == Action::ToSit) {
        me.PlaceAvatar(value.pos);
        me.ToSit();
    }
    Did(value.actionType);
}

void Avatar::SetActionTypeWithWupingServerToNpc(const OnlineActionWithWuping& value) {
    if (!on) return;
    PeoplePlayer& me = *body;
    if (value.actionType == Action::ToEat) {
        me.ShowEating(value.wuping);
    } else if (value.actionType == Action::ToPickUp && OnlineManager::instance) {
        const auto& sprites = OnlineManager::instance->floorSprites;
        // A kind without a floor sprite shows no load, but the pick-up is still recorded below.
        if (const auto sprite = sprites.find(value.wuping); sprite != sprites.end()) {
            me.ShowLoad(sprite->second, BuildUtil::GetFloorThingScale(value.wuping));
        }
    }
    Did(value.actionType);
}

void Avatar::SetActionTypeWithCookServerToNpc(const OnlineActionWithCook& value) {
    if (!on) return;
    PeoplePlayer& me = *body;
    if (value.actionType == Action::ToCook) {
        me.PlaceAvatar(value.pos);
        // The message carries no facing, so it follows from this machine's role: the partner faces
        // right when the local player is the second one.
        me.SetFaceRight(OnlineConstants::IsSecondPlayer());
        me.ToSit();
        me.meals.ShowSpit(value.wuping);
    }
    Did(value.actionType);
}

void Avatar::SetFaceRightServerToNpc(bool right) {
    if (on) body->SetFaceRight(right);
}

void Avatar::SetIntoWaterServerToNpc(bool into) {
    if (on) body->SetWading(into);
}

void Avatar::SetHandThingServerToNpc(const OnlineHand& hand) {
    if (!on) return;
    PeoplePlayer& me = *body;
    // The torch is touched only when its state differs, so a repeated message does not build a
    // second fire point.
    if (hand.handFire && !me.hands.IsHuobaInHand()) {
        me.hands.ShowTorch(true);
        DayManager::instance->BuildPeopleFirePoint(me.Owner(), me.nameTag, true);
    } else if (!hand.handFire && me.hands.IsHuobaInHand()) {
        me.HideTorch();
    }
    // A number that matches no HandThing leaves the hand empty.
    me.ShowHandThing(engine::EnumFromNumber<HandThing>(hand.handId).value_or(HandThing::None));
}

void Avatar::SetDefaultToolServerToNpc(const OnlineDefaultTool& tool) {
    if (!on) return;
    PeoplePlayer& me = *body;
    if (tool.toolId < 0) return me.HideDefaultTool();
    me.work.TakeUp(tool.wp);
    // A number that matches no DefaultTool is shown as Item.
    me.ShowDefaultTool(engine::EnumFromNumber<DefaultTool>(tool.toolId).value_or(DefaultTool::Item));
}

void Avatar::SetEnumDoServerToNpc(OnlineDo what) {
    if (on && (what == OnlineDo::DouliPutOn || what == OnlineDo::DouliPutDown)) {
        body->wardrobe.ShowHat(true, what == OnlineDo::DouliPutOn);
    }
}

void Avatar::SetOnlineNpcChangeFire(bool isBig) {
    if (on) body->ChangeHuobaScale(isBig);
}

void Avatar::OnlineNpcToThrow(int type, float xPower, float yPower) {
    if (on) body->actionTail->Launch(static_cast<PeopleActionTail::Kind>(type), xPower, yPower);
}

// Works on the local player's body too: while the avatar is off, the clothes go through Dress as
// well as Show. For the partner they are only shown.
void Avatar::SetClothesServerToNpc(const OnlineClothes& clothes) {
    Wardrobe& wardrobe = body->wardrobe;
    if (!on) wardrobe.Dress(clothes);
    wardrobe.Show(clothes);
}
