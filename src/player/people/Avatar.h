#pragma once

#include "core/GameEnums.h"
#include "core/Speed.h"
#include "core/records/OnlineClothes.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"
#include "player/OnlineMessages.h"

class PeoplePlayer;

/// What makes a body the partner's avatar: whose it is, where his messages say he goes and how fast, and what he was
/// last seen doing; and what his messages do to the body, which only replays them. On the local player it keeps the
/// last action that he announced, so that walking is announced only to get the avatar up.
class Avatar {
public:
    /// The body whose poses the messages play; every body has one, whether it is an avatar or not.
    void BelongsTo(engine::Ref<PeoplePlayer> owner) { body = owner; }

    bool IsOn() const { return on; }
    int Uid() const { return uid; }
    /// For good.
    void Become(int partnerUid, engine::Vec3 pos);

    engine::Vec3 Target() const { return target; }

    OnlineActionType LastAction() const { return lastAction; }
    void Did(OnlineActionType action) { lastAction = action; }
    bool IsWalking() const { return walking; }
    void SetWalking(bool value) { walking = value; }
    /// While he gathers, sleeps, eats, sits or cooks, the stream of positions does not move him.
    bool HoldsStill() const;
    /// Close enough to the target to stand.
    bool HasArrived(engine::Vec3 from) const;
    /// Where one step takes him from `from`, while a boat carries him by `drift` if `aboard`. A target too far to walk
    /// to is jumped to.
    engine::Vec3 StepFrom(engine::Vec3 from, bool aboard, engine::Vec3 drift) const;
    /// Walking shows from the stream of positions; it is announced only after he sat or cooked.
    bool AnnouncesWalking() const;

    // What the partner's player did, played on this body. Each does nothing unless it is an avatar.
    void SetOnlinePosotion(engine::Vec3 pos);
    void SetOnlineSpeed(float value);
    void SetActionTypeServerToNpc(OnlineActionType value);
    void SetActionTypeWithPosServerToNpc(const OnlineActionWithPos& value);
    /// A pick-up shows the picture that the thing has on the ground here, where one is known.
    void SetActionTypeWithWupingServerToNpc(const OnlineActionWithWuping& value);
    void SetActionTypeWithCookServerToNpc(const OnlineActionWithCook& value);
    void SetFaceRightServerToNpc(bool right);
    void SetIntoWaterServerToNpc(bool into);
    void SetHandThingServerToNpc(const OnlineHand& hand);
    void SetDefaultToolServerToNpc(const OnlineDefaultTool& tool);
    void SetEnumDoServerToNpc(OnlineDo what);
    /// A big flame or a small one.
    void SetOnlineNpcChangeFire(bool isBig);
    void OnlineNpcToThrow(int type, float xPower, float yPower);
    /// Also dresses the second player's own body in his saved clothes.
    void SetClothesServerToNpc(const OnlineClothes& clothes);

private:
    engine::Ref<PeoplePlayer> body;
    bool on = false;
    int uid = 0;
    engine::Vec3 target{0};
    float speed = Speed::PeopleSpeed;
    OnlineActionType lastAction = OnlineActionType::ToIdle;
    bool walking = false;
};
