#include "quests/nightmare/HideTaskSaintShiziTaskProduce.h"

#include "animals/BaseAI.h"
#include "core/GameEnums.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kLeoStage = 5;
constexpr float kRightEvery = 0.5f;
constexpr float kLeftEvery = 1.5f;
constexpr float kLeftFirst = 4;
constexpr float kNearest = 1, kFarthest = 3.5f;
constexpr std::string_view kStrikeTemplate = "Prefab/HideTask/Saint/ShiziLight";

}  // namespace

// The danger area

void HideTaskSaintShiziTaskProduce::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.State("produceLight", produceLight);
    field.State("produceTime", produceTime);
    field.State("produceTime2", produceTime2);
}

void HideTaskSaintShiziTaskProduce::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    isShow = true;
    Owner().SetActive(status == 0);
    produceLight = false;
    produceTime2 = kLeftFirst;
}

void HideTaskSaintShiziTaskProduce::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) produceLight = SaintSeiya::Current() == kLeoStage;
}

void HideTaskSaintShiziTaskProduce::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) produceLight = false;
}

void HideTaskSaintShiziTaskProduce::OnFrame() {
    if (!produceLight) return;
    const float step = engine::Time::Delta();
    produceTime -= step;
    if (produceTime <= 0) {
        Strike(kNearest, kFarthest);
        produceTime = kRightEvery;
    }
    if (produceTime2 > 0) {
        produceTime2 -= step;
        if (produceTime2 <= 0) {
            Strike(-kFarthest, -kNearest);
            produceTime2 = kLeftEvery;
        }
    }
}

void HideTaskSaintShiziTaskProduce::Strike(float from, float to) {
    const engine::Vec3 at = PeoplePlayer::instance->Position();
    const auto strike = engine::Instantiate(kStrikeTemplate);
    strike->SetPosition({at.x + engine::Random::Range(from, to), 0, at.z});
    strike->SetYaw(engine::Random::Range(0.f, 360.f));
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
    box->SetEnabled(false);
}

void HideTaskSaintShiziLineEnity::OnFrame() {
    const float step = engine::Time::Delta();
    if (waitTime > 0) {
        waitTime -= step;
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
