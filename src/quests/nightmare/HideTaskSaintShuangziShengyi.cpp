/*
 * Teleports whoever steps on a circle, one at a time. The trigger callbacks only remember the
 * visitor, and OnStep starts a teleport once cdTime has run out, taking a hunter before the
 * player. BeginTeleport shows the effect and starts the rest and the flicker, while a sequence
 * makes the actual move 2.3 s later.
 */
#include "quests/nightmare/HideTaskSaintShuangziShengyi.h"

#include <algorithm>

#include "animals/BaseAI.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "player/PeoplePlayer.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kStatueStage = 3;
// Must stay longer than kTeleportSeconds. The effect object is shared, and a visitor is forgotten
// only when his teleport ends, so a shorter rest would start him twice.
constexpr float kRestSeconds = 5;
constexpr float kFlickerSeconds = 3;
constexpr float kFlickerSpeed = 4;
constexpr float kTeleportSeconds = 2.3f;
constexpr float kEffectBehind = 0.2f;
constexpr engine::Vec3 kReturnPoint{-35.86f, 0, 46.88f};

}  // namespace

void HideTaskSaintShuangziShengyi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("shunyiObj", shunyiObj);
    field("clothes", clothes);
    field("circleObj", circleObj);
}

void HideTaskSaintShuangziShengyi::OnBound() {
    shunyiAudio = Owner().Get<engine::AudioSource>();
}

void HideTaskSaintShuangziShengyi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == 0);
    circleObj->SetActive(SaintSeiya::Current() <= kStatueStage);
}

void HideTaskSaintShuangziShengyi::OnTriggerEnter(engine::Collider& other) {
    // The stage is asked on entry, so a visitor remembered at stage 3 is still sent away if it
    // rises afterwards.
    if (other.IsTrigger() || SaintSeiya::Current() != kStatueStage) return;
    if (other.HasTag(Tags::Player)) {
        peopleObj = true;
    } else if (other.HasTag(Tags::Wolf)) {
        // The collider may sit on a child of the animal. A later hunter replaces an earlier one
        // here.
        liegouObj = other.Owner().GetInParents<BaseAI>();
    }
}

void HideTaskSaintShuangziShengyi::OnTriggerExit(engine::Collider& other) {
    // Only the player is forgotten on leaving; a hunter that has walked off the circle is still
    // taken.
    if (!other.IsTrigger() && other.HasTag(Tags::Player)) peopleObj = false;
}

void HideTaskSaintShuangziShengyi::OnStep() {
    if (cdTime <= 0) {
        // A hunter that has been hidden in the meantime is passed over, which gives the player his
        // turn.
        if (liegouObj && liegouObj->Owner().IsActiveSelf()) {
            StartMoveLiegou();
        } else if (peopleObj) {
            StartMovePeople();
        }
        return;
    }
    const float step = engine::Time::Delta();
    cdTime -= step;
    if (colorDownTime > 0) Flicker(step);
}

void HideTaskSaintShuangziShengyi::Flicker(float step) {
    colorDownTime -= step;
    if (colorDownTime <= 0) {
        // Ends on full blue, so the clothes return to white whatever phase the flicker was in.
        clothesBlue = 1;
    } else if (colorDown) {
        // At 4 per second the blue goes from 1 to 0 in about 0.25 s, so the 3 s hold about six
        // swings between white and yellow. The value may overshoot slightly; the clamp below keeps
        // the colour in range.
        clothesBlue -= kFlickerSpeed * step;
        if (clothesBlue <= 0) colorDown = false;
    } else {
        clothesBlue += kFlickerSpeed * step;
        if (clothesBlue >= 1) colorDown = true;
    }
    clothes->color = engine::Color{1, 1, std::clamp(clothesBlue, 0.0f, 1.0f), 1};
}

void HideTaskSaintShuangziShengyi::BeginTeleport(engine::Vec3 feet) {
    SoundUtil::Play(shunyiAudio);
    shunyiObj->SetPosition({feet.x, 0, feet.z - kEffectBehind});
    shunyiObj->SetActive(true);
    // Set at the start rather than at the end, or the next step would begin the same teleport
    // again.
    cdTime = kRestSeconds;
    colorDownTime = kFlickerSeconds;
    colorDown = true;
}

void HideTaskSaintShuangziShengyi::StartMoveLiegou() {
    liegouObj->StopMove();
    BeginTeleport(liegouObj->Position());
    Start(MoveTheLiegou(liegouObj));
}

void HideTaskSaintShuangziShengyi::StartMovePeople() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    player.StopMove();
    BeginTeleport(player.Position());
    Start(MoveThePeople());
}

engine::Sequence HideTaskSaintShuangziShengyi::MoveTheLiegou(engine::Ref<BaseAI> animal) {
    co_await engine::Seconds(kTeleportSeconds);
    SoundUtil::Play(shunyiAudio);
    shunyiObj->SetActive(false);
    // Hiding a hunter ends its chase, and with it its place in the player's count of chasers: lowering the count
    // here as well would take it twice.
    if (animal) animal->BeHidden();
    // Another hunter that stepped on meanwhile is still remembered, and goes when the statue has rested.
    if (liegouObj == animal) liegouObj = nullptr;
}

engine::Sequence HideTaskSaintShuangziShengyi::MoveThePeople() {
    co_await engine::Seconds(kTeleportSeconds);
    SoundUtil::Play(shunyiAudio);
    shunyiObj->SetActive(false);
    PeoplePlayer& player = *PeoplePlayer::instance;
    // The player is moved even if he left the circle during the wait, as peopleObj is not asked
    // again.
    player.Owner().SetPosition(kReturnPoint);
    player.ToIdle();
    // Cleared by hand because he was moved directly. If it stayed set, he would be sent back again
    // when the rest ends.
    peopleObj = false;
}
