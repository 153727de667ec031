#pragma once

#include "core/Speed.h"
#include "engine/Math.h"
#include "player/OnlineMessages.h"

/// What makes a body the partner's avatar: whose it is, where his messages say he goes and how fast, and what he was
/// last seen doing. On the local player it keeps the last action that he announced, so that walking is announced only
/// to get the avatar up.
class Avatar {
public:
    bool IsOn() const { return on; }
    int Uid() const { return uid; }
    /// For good.
    void Become(int partnerUid, engine::Vec3 pos);

    engine::Vec3 Target() const { return target; }
    void HeadFor(engine::Vec3 pos) { target = pos; }
    void SetSpeed(float value) { speed = value; }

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

private:
    bool on = false;
    int uid = 0;
    engine::Vec3 target{0};
    float speed = Speed::PeopleSpeed;
    OnlineActionType lastAction = OnlineActionType::ToIdle;
    bool walking = false;
};
