/*
 * Plays the sea witch's trial. While the player is in her reach a timer leads to ChangeBrannoc,
 * which either drives the player off at a cost in stamina or, with the sound setting at 0 or below
 * and the player close by, lets them pass. Passing raises the bead stage and starts her two lines
 * of speech, after which the false wife appears and the witch goes.
 */
#include "quests/family/HideTaskHaimonvEnity.h"

#include "animals/BaseAI.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/MoveControl.h"
#include "player/vitals/HealthManager.h"
#include "quests/family/FamilyQuests.h"

using namespace FamilyQuests;

namespace {

constexpr float kSongSeconds = 2;
constexpr float kStaminaCost = 10;
constexpr float kPassDistance = 1;
// The gap is longer than the words last, so her first line is gone half a second before the next.
constexpr float kTalkGap = 3.5f, kTalkSeconds = 3;
constexpr float kFalseWifeLeft = 10;
constexpr Phrase kPassed{"你竟然能免疫我的死亡交响曲...", "你竟然能免疫我的死亡交響曲...",
                         "Can't you hear my death symphony..."};
constexpr Phrase kNextTrial{"那么接下来的考验你如何应对...", "那麽接下來的考驗你如何應對...",
                            "What about the next one..."};

}  // namespace

void HideTaskHaimonvEnity::Bind(engine::Fields& field) {
    field("haimonvMouse", haimonvMouse);
    field("deathAudio", deathAudio);
    field("time", time);
    field.State("brannocIn", brannocIn);
    field.State("taskEnd", taskEnd);
    field.State("brannocPass", brannocPass);
}

void HideTaskHaimonvEnity::SetHaimonvCome() {
    Owner().SetActive(true);
    // A copy taken on arrival: CheckEndPass tests this, not the live stage.
    taskEnd = BeadStageNow();
    if (!brannocPass) SoundUtil::PlayLoop(deathAudio);
}

void HideTaskHaimonvEnity::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) brannocIn = true;
}

void HideTaskHaimonvEnity::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) brannocIn = false;
}

void HideTaskHaimonvEnity::OnFrame() {
    if (!brannocIn || brannocPass) return;
    time -= engine::Time::Delta();
    if (time < 0) ChangeBrannoc();
}

// The coordinates play no part; the caller tests the distance itself.
bool HideTaskHaimonvEnity::CheckEndPass(float, float, float) const {
    return taskEnd == BeadsLaid && PrefsUtil::GetSoundSettingStatus() <= 0;
}

void HideTaskHaimonvEnity::ChangeBrannoc() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    const engine::Vec3 p = player.Position(), w = Position();
    if (!CheckEndPass(p.x, p.y, p.z)) {
        // The difference points from the witch to the player, so a player 3 units to her right is
        // steered further right.
        player.Walk().Steer(p.x - w.x, p.z - w.z);
        MoveControl::instance->SetLazyControl(engine::Random::Range(0.6f, 1.f));
        HealthManager::instance->CostTineng(TinengChange::TiliChange, kStaminaCost);
        time = kSongSeconds;
    } else if (engine::Distance(p, w) < kPassDistance) {
        SoundUtil::Stop(deathAudio);
        brannocPass = true;
        SayOver(haimonvMouse, kPassed, kTalkSeconds);
        RaiseBeads(WitchPassed);
        Start(SpeakOtherSefraCome());
    }
}

engine::Sequence HideTaskHaimonvEnity::SpeakOtherSefraCome() {
    co_await engine::Seconds(kTalkGap);
    SayOver(haimonvMouse, kNextTrial, kTalkSeconds);
    co_await engine::Seconds(kTalkGap);
    // Placed 10 units left of where the player stands by then, 7 seconds after the pass.
    engine::InstantiateAt("Prefab/People/PeopleSefraFalse",
                          PeoplePlayer::instance->Position() - engine::Vec3(kFalseWifeLeft, 0, 0));
    Owner().SetActive(false);
}
