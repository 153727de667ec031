/*
 * Runs what the gourds share: waking, setting a trial and leaving once it is passed. The quest's
 * stage drives it. HuluBaoshiEnity raises the stage to myEnd + 1 and calls PutBaoshiOn; when the
 * shake ends, and on later touches, SpeakMyWords sets the trial. TryDoing hands a try to the
 * subclass's Attempt, which reports a pass through SuccessGetHulu, and EndSuccessGetHulu raises
 * the stage again for whoever comes next.
 */
#include "world_objects/gourds/BaseHuluWupi.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "world_objects/Yield.h"
#include "world_objects/gathering/HandWork.h"
#include "world_objects/gourds/HuluBaoshiEnity.h"
#include "world_objects/gourds/HuluQuest.h"

namespace {

constexpr float kShakeSeconds = 2;
constexpr float kLineSeconds = 2;
constexpr float kBubbleSeconds = 2.5f;

constexpr Phrase kComing{"我来了...", "我來了...", "I'm coming..."};

}  // namespace

void BaseHuluWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.Optional("baoshiEnity", baoshiEnity);
    field("huluObj", huluObj);
    field("huluEye", huluEye);
    field("huluScale", huluScale);
    field("huluRotation", huluRotation);
    field("shakeSound", shakeSound);
    field("myEnd", myEnd);
    field("huluType", huluType);
}

void BaseHuluWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    BaseWupi::BeShow(pos, scale, tag, status, false);
    OnlineConstants::IsSecondPlayer() ? Owner().SetActive(false) : Init();
}

// With myEnd 3 and the default BodyScale, the body is small up to stage 2, full size at 3, awake
// at 4 and gone from 5 on.
void BaseHuluWupi::Init() {
    const int stage = HuluQuest::Stage();
    nowSuccess = false;
    huluObj->SetActive(stage <= myEnd + 1);
    huluObj->SetScale(BodyScale(stage >= myEnd));
    SetAwake(IsTrialOpen());
    SetShaking(false);
    if (baoshiEnity) baoshiEnity->Init(myEnd, this);
}

void BaseHuluWupi::OnDisable() {
    // The bubble hangs on this gourd's eye, so it must be given back before the gourd goes. The
    // manager may already be gone by then.
    if (speaking && LookTextManager::instance) ResetMouse();
}

void BaseHuluWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    BaseTriggerEnter(other);
    if (IsTrialOpen()) SpeakMyWords();
}

void BaseHuluWupi::BaseTriggerEnter(engine::Collider&) {
    HideTaskManager& quests = *HideTaskManager::instance;
    if (HuluQuest::Stage() < HuluQuest::kBegun) quests.SetTaskToEndWithPoint(HideTask::SevenHulu, HuluQuest::kBegun);
    quests.lastHulu = this;
}

void BaseHuluWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) HideTaskManager::instance->lastHulu = nullptr;
}

bool BaseHuluWupi::IsTrialOpen() const {
    return !nowSuccess && HuluQuest::Stage() == myEnd + 1;
}

void BaseHuluWupi::PutBaoshiOn() {
    huluObj->SetScale(BodyScale(true));
    SetAwake(true);
    ShakeTheHulu();
    ExtraHuluPutOne();
}

void BaseHuluWupi::ShakeTheHulu() {
    SetShaking(true);
    Speak(kComing);
    After(kShakeSeconds, [this] { EndShakeTheHulu(); });
}

void BaseHuluWupi::EndShakeTheHulu() {
    // If the trial was passed during the waking shake, the farewell shake is running and must not
    // be stopped here.
    if (!IsTrialOpen()) return;
    SetShaking(false);
    ExtraHuluEndShake();
}

void BaseHuluWupi::TryDoing() {
    if (IsTrialOpen()) Attempt();
}

void BaseHuluWupi::SuccessGetHulu(Phrase lastWords, float delay) {
    // Set at once, because the stage rises only after the delay and the shake. Until then this
    // flag keeps a second try from winning the gourd again.
    nowSuccess = true;
    Start(EndSuccessGetHulu(lastWords, delay));
}

engine::Sequence BaseHuluWupi::EndSuccessGetHulu(Phrase lastWords, float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    Speak(lastWords);
    SetShaking(true);
    co_await engine::Seconds(kShakeSeconds);
    huluObj->SetActive(false);
    HuluQuest::SetStage(HuluQuest::Stage() + 1);
    Yield::Give({{huluType, 1}});
}

void BaseHuluWupi::SetAwake(bool awake) {
    huluEye->SetActive(awake);
    awake ? huluScale->Play() : huluScale->Rewind();
}

void BaseHuluWupi::SetShaking(bool shaking) {
    if (shaking) {
        huluRotation->Play();
        SoundUtil::Play(shakeSound);
    } else {
        huluRotation->Stop();
        huluRotation->Owner().SetRotation(0);
    }
}

void BaseHuluWupi::Speak(const Phrase& line) {
    speaking = true;
    LookTextManager::instance->SetOtherMouse(huluEye);
    LookTextManager::instance->ShowOtherText(LangUtil::Pick(line), kLineSeconds);
    // Without this, the timer of an earlier line would cut off the new one: a line spoken 2
    // seconds after another would lose the bubble after half a second.
    Stop(bubbleReturn);
    bubbleReturn = After(kBubbleSeconds, [this] { ResetMouse(); });
}

void BaseHuluWupi::ResetMouse() {
    speaking = false;
    LookTextManager::instance->ResetMouse();
}
