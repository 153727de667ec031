#include "quests/nightmare/SaintSheshouTaskProduce.h"

#include "animals/BaseAI.h"
#include "core/GameEnums.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kSheshouStage = 12;
constexpr float kAheadEvery = 0.4f;
constexpr float kBehindEvery = 1;
constexpr float kBehindFirst = 1;
constexpr float kNearest = 1, kFarthest = 3.5f;
constexpr float kShootScale = 0.1f;
constexpr float kShortestGrowth = 0.75f, kLongestGrowth = 1.5f;
constexpr float kShortestStay = 7, kLongestStay = 9;
constexpr std::string_view kStrikeTemplate = "Prefab/HideTask/Saint/ShiziLight";
constexpr std::string_view kShootTemplate = "Prefab/HideTask/Saint2/SheshouTaskZhushun";

void Strike(engine::Vec3 at, float from, float to) {
    const auto strike = engine::Instantiate(kStrikeTemplate);
    strike->SetPosition({at.x + engine::Random::Range(from, to), 0, at.z + engine::Random::Range(from, to)});
    strike->SetYaw(engine::Random::Range(0.f, 360.f));
}

}  // namespace

// The danger area

void SaintSheshouTaskProduce::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.State("produceLight", produceLight);
    field.State("produceTime", produceTime);
    field.State("produceTime2", produceTime2);
}

void SaintSheshouTaskProduce::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    isShow = true;
    Owner().SetActive(status == 0);
    produceLight = false;
    produceTime2 = kBehindFirst;
}

void SaintSheshouTaskProduce::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) produceLight = SaintSeiya::Current() == kSheshouStage;
}

void SaintSheshouTaskProduce::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) produceLight = false;
}

void SaintSheshouTaskProduce::OnFrame() {
    if (!produceLight) return;
    const float step = engine::Time::Delta();
    const engine::Vec3 at = PeoplePlayer::instance->Position();
    produceTime -= step;
    if (produceTime <= 0) {
        Strike(at, kNearest, kFarthest);
        produceTime = kAheadEvery;
    }
    if (produceTime2 > 0) {
        produceTime2 -= step;
        if (produceTime2 <= 0) {
            Strike(at, -kFarthest, -kNearest);
            const auto shoot = engine::Instantiate(kShootTemplate);
            shoot->SetScale(kShootScale);
            shoot->SetPosition({at.x + engine::Random::Range(-1.f, 3.f), 0, at.z + engine::Random::Range(-3.f, 3.f)});
            produceTime2 = kBehindEvery;
        }
    }
}

// A bamboo shoot

void SaintSheshouZhushunEnity::Bind(engine::Fields& field) {
    field("waitTime", waitTime);
}

void SaintSheshouZhushunEnity::OnBound() {
    hitBody = Owner().Get<engine::CapsuleCollider>();
    zhushunAudio = Owner().Get<engine::AudioSource>();
    hitBody->SetEnabled(false);
    growTime = engine::Random::Range(kShortestGrowth, kLongestGrowth);
    downTime = growTime;
    stayTime = engine::Random::Range(kShortestStay, kLongestStay);
}

void SaintSheshouZhushunEnity::OnFrame() {
    const float step = engine::Time::Delta();
    if (waitTime > 0) {
        waitTime -= step;
        if (waitTime <= 0) {
            hitBody->SetEnabled(true);
            SoundUtil::Play(zhushunAudio);
        }
    } else if (growTime > 0) {
        Owner().SetScale(Owner().Scale().x + step);
        growTime -= step;
    } else if (stayTime > 0) {
        stayTime -= step;
        if (stayTime < downTime) Owner().SetScale(std::max(Owner().Scale().x - step, 0.f));
        if (stayTime <= 0) Owner().Destroy();
    }
}

void SaintSheshouZhushunEnity::OnCollisionEnter(engine::Collider& other) {
    if (growTime > 0 && other.HasTag(Tags::Player)) PeoplePlayer::instance->ToBeHurt(Animals::Zhuziguai);
}
