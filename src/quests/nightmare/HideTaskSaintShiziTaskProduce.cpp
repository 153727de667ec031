/*
 * Sets the rhythm and sideways reach of the strikes for one house, and runs the life of a strike.
 * The inherited area decides when to strike, and the overrides here pick a point beside the
 * player. A strike then needs nothing more from the area: two countdowns arm it and remove it.
 */
#include "quests/nightmare/HideTaskSaintShiziTaskProduce.h"

#include "animals/BaseAI.h"
#include "core/GameEnums.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr int kLeoStage = 5;
constexpr float kRightEvery = 0.5f;
constexpr float kLeftEvery = 1.5f;
constexpr float kLeftFirst = 4;
constexpr float kNearest = 1, kFarthest = 3.5f;

}  // namespace

// The danger area

HideTaskSaintShiziTaskProduce::HideTaskSaintShiziTaskProduce()
    : SaintDangerArea(kLeoStage, kRightEvery, kLeftEvery, kLeftFirst) {}

void HideTaskSaintShiziTaskProduce::StrikeRight(engine::Vec3 at) {
    // The offset is never below 1, so no strike is aimed at the player's own spot: at x = 10 it
    // lands between 11 and 13.5, on the ground at y = 0.
    Strike({at.x + engine::Random::Range(kNearest, kFarthest), 0, at.z});
}

void HideTaskSaintShiziTaskProduce::StrikeLeft(engine::Vec3 at) {
    Strike({at.x + engine::Random::Range(-kFarthest, -kNearest), 0, at.z});
}

// A strike

void HideTaskSaintShiziLineEnity::Bind(engine::Fields& field) {
    field("render", render);
    field("waitTime", waitTime);
    field("totalTime", totalTime);
}

void HideTaskSaintShiziLineEnity::OnBound() {
    box = Owner().Get<engine::BoxCollider>();
    lightingAudio = Owner().Get<engine::AudioSource>();
    // Off until the strike lands, so the mark can be crossed unhurt.
    box->SetEnabled(false);
}

void HideTaskSaintShiziLineEnity::OnFrame() {
    const float step = engine::Time::Delta();
    if (waitTime > 0) {
        waitTime -= step;
        // Both clocks run from the start, so with 1.5 and 2.5 the collider is on for 1 s. waitTime
        // must start above zero, or this crossing never happens and the collider stays off.
        if (waitTime <= 0) {
            SoundUtil::Play(lightingAudio);
            box->SetEnabled(true);
            render->color = engine::Color{1, 1, 1, 1};
        }
    }
    if (totalTime > 0) {
        totalTime -= step;
        if (totalTime <= 0) Owner().Destroy();
    }
}

void HideTaskSaintShiziLineEnity::OnTriggerEnter(engine::Collider& other) {
    if (HasLanded() && BaseAI::IsPlayerBody(other)) PeoplePlayer::instance->ToBeHurt(Animals::Zhuziguai);
}
