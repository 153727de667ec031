#pragma once

#include "animals/family/Companion.h"
#include "core/Speed.h"

/// The son on his own feet: he toddles after his mother, wanders where he was lost, and sleeps. While a parent carries
/// him this object is hidden.
class ToviPlayer : public engine::Singleton<ToviPlayer, Companion> {
public:
    ToviPlayer() { walkSpeed = Speed::PeopleSpeedVerySlow; }

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// He is picked up, and so found.
    void BeHung();
    void ToBeLose(engine::Vec3 point);
    void ToSleep(engine::Vec3 spot, bool face);
    /// He has reached the place to which the Gouyu quest drew him.
    void ResetOtherWalkTarget() { isOtherWalk = false; }

    bool inSleep = false;
    engine::Ref<engine::Object> toviBloodTarget;

private:
    void SetDown(engine::Vec3 point, Pose pose);
    void Decide();
    void ToWakeUp();

    engine::Ref<engine::Object> buttons;
    bool beLose = false;
    engine::Vec3 loseTarget{0};
    bool isOtherWalk = false;
};
