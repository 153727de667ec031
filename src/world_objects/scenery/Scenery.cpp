/*
 * Shows scenery objects and gives some of them a small reaction to the player or a random look.
 * The two random kinds place themselves through TakePlace and switch the whole object on only
 * after choosing their parts, so no wrong look appears first. The swaying and drifting kinds clear
 * their motion in OnDisable, so that nothing is left over at the next showing.
 */
#include "world_objects/scenery/Scenery.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kSwaySeconds = 0.5f;

}  // namespace

void BaseStayWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.Optional("wupiAudio", wupiAudio);
}

void BaseStayWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    SoundUtil::PlayLoop(wupiAudio);
}

void BaseMoveWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.Optional("tweenRotation", tweenRotation);
}

void BaseMoveWupi::OnTriggerExit(engine::Collider& other) {
    if (!tweenRotation || !other.HasTag(Tags::Player)) return;
    tweenRotation->Play();
    // A second brush restarts the half second: passes at 0 and 0.3 seconds end the sway at 0.8,
    // not at 0.5.
    StopSequences();
    After(kSwaySeconds, [this] { StopSwaying(); });
}

void BaseMoveWupi::OnDisable() {
    if (tweenRotation) StopSwaying();
}

void BaseMoveWupi::StopSwaying() {
    tweenRotation->Stop();
    tweenRotation->Owner().SetRotation(0);
}

void BaseWaterMoveWupi::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) drift.PushFromPlayer(*this);
}

void BaseWaterMoveWupi::OnDisable() {
    drift.Reset();
}

void BaseRandomWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("mainShowInt", mainShowInt);
    field("mainObj", mainObj);
    field("otherObj", otherObj);
}

void BaseRandomWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool isFirstBuild) {
    TakePlace(pos, scale, tag);
    // The draw is 0 to 9, so a mainShowInt of 5 gives the main look for 0 to 4.
    const bool showsMain = engine::Random::Range(0, 10) < mainShowInt && !isFirstBuild;
    mainObj->SetActive(showsMain);
    otherObj->SetActive(!showsMain);
    Owner().SetActive(true);
}

void RandomLoseOneWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("objs", objs);
}

void RandomLoseOneWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int, bool) {
    // Keeps the object's own scale and ignores the one passed in.
    TakePlace(pos, Owner().Scale().x, tag);
    const int count = static_cast<int>(objs.size());
    const int gap = engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) objs[i]->SetActive(i != gap);
    Owner().SetActive(true);
}
