/*
 * Releases a ghost at the trial's stage and then drives it frame by frame. OnFrame eases the ghost
 * towards changePosition and fades it, while ChangePosition, run about once a second, picks that
 * target and decides on showing, draining and dying. Once willDie is set, OnFrame does nothing
 * more and the JianCome sequence alone finishes the trial and destroys the ghost.
 */
#include "quests/norway/HideTaskOdinLevel6.h"

#include <algorithm>

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "level/DayManager.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "quests/norway/OdinQuest.h"

namespace {

constexpr float kComeLock = 4;
constexpr int kChoicesPerDrain = 30;
constexpr float kDrain = 10;
constexpr float kMoanDistance = 2;
// showTime counts down from 4.2: alpha falls for about 1.1 s until 3.1, holds for 2 s until 1.1,
// then rises again for 1.1 s until 0, where the cycle restarts.
constexpr float kFadeOutAbove = 3.1f, kFadeInBelow = 1.1f, kFadeCycle = 4.2f;
constexpr Phrase kJustice{"天降正义...", "天降正義...", "..."};

}  // namespace

void HideTaskOdinLevel6::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || OdinQuest::Stage() != doingNum) return;
    // Raised before the ghost is made, so that walking in again no longer matches the stage and
    // cannot release a second one.
    OdinQuest::Raise(doingNum + 1);
    engine::Instantiate<HideTaskOdinLevel6GhostEnity>(HideTaskOdinLevel6GhostEnity::kPrefab)->InitPosition();
}

void HideTaskOdinLevel6GhostEnity::Bind(engine::Fields& field) {
    field("ghostRender", ghostRender);
    field("speed", speed);
    field("diePosition", diePosition);
    field("jianObj", jianObj);
    field("ghostAudio", ghostAudio);
    field("ghostDieClip", ghostDieClip);
    field("ghostComeClip", ghostComeClip);
    field("ghostMove1Clip", ghostMove1Clip);
    field("ghostMove2Clip", ghostMove2Clip);
    field.State("changeTime", changeTime);
    field.State("ghostShow", ghostShow);
    field.State("showTime", showTime);
    field.State("cutTiliCount", cutTiliCount);
    field.State("willDie", willDie);
}

void HideTaskOdinLevel6GhostEnity::InitPosition() {
    ChangePosition();
    Owner().SetPosition(changePosition);
}

void HideTaskOdinLevel6GhostEnity::OnFrame() {
    if (willDie) return;
    const float delta = engine::Time::Delta();
    if (soundFrozenTime > 0) soundFrozenTime -= delta;
    changeTime -= delta;
    if (changeTime <= 0) {
        changeTime = 1;
        ChangePosition();
        // ChangePosition may just have put the ghost on diePosition; going on would ease it away
        // again towards its old target.
        if (willDie) return;
    }
    const engine::Vec3 here = Owner().Position();
    // Covers a share of the remaining way: at speed 2 and a frame of 0.02 s, 4 percent. The cap of
    // 1 keeps a frame longer than half a second from overshooting.
    Owner().SetPosition(here + (changePosition - here) * std::min(1.f, speed * delta));
    if (!ghostShow) return;

    showTime -= delta;
    if (showTime > kFadeOutAbove) ghostRender->color.a -= delta;
    if (showTime < kFadeInBelow) ghostRender->color.a += delta;
    if (showTime <= 0) showTime = kFadeCycle;
}

void HideTaskOdinLevel6GhostEnity::ChangePosition() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    ghostShow = DayManager::instance->IfGhostShow() && !player.Around().Fire();
    // The renderer's state serves as the memory of the last choice, so the arrival clip is asked
    // for only when the ghost turns visible.
    if (ghostRender->IsEnabled() && !ghostShow) {
        ghostRender->SetEnabled(false);
    } else if (!ghostRender->IsEnabled() && ghostShow) {
        ghostRender->SetEnabled(true);
        PlayTheSound(ghostComeClip, kComeLock);
    }
    if (ghostShow) {
        // Counts only choices made while it shows, and the 31st takes 10 stamina and starts the
        // count anew.
        if (++cutTiliCount > kChoicesPerDrain) {
            cutTiliCount = 0;
            HealthManager::instance->CostTineng(TinengChange::TiliChange, kDrain);
        }
        // Measured from the ghost, not the player: with the default point at x 160.339, a player
        // facing right has to stand near x 162.039, at the same z, to draw it there.
        if (engine::Distance(Owner().Position(), diePosition) < kStrikeReach) {
            // The fade stops with willDie, so full alpha is set here or the ghost might stay half
            // transparent.
            ghostRender->color.a = 1;
            willDie = true;
            Owner().SetPosition(diePosition);
            Start(JianCome());
            return;
        }
    }
    const bool right = player.Walk().GetFaceRight();
    changePosition = player.Position() + engine::Vec3(right ? -kBehind : kBehind, 0, 0);
    Owner().SetScale(engine::Vec3(right ? 1 : -1, 1, 1));
    // It moans only when left more than 2 units behind, as after a turn, which moves the target
    // 3.4 units to the player's other side.
    if (ghostShow && engine::Distance(Owner().Position(), changePosition) > kMoanDistance)
        PlayTheSound(engine::Random::Range(0, 10) < 6 ? ghostMove2Clip : ghostMove1Clip, 0);
}

// A clip with a lock silences later requests until the lock runs out; one with a lock of 0 can be
// replaced by the next request.
void HideTaskOdinLevel6GhostEnity::PlayTheSound(engine::AudioClip clip, float lockSeconds) {
    if (soundFrozenTime > 0) return;
    soundFrozenTime = lockSeconds;
    ghostAudio->clip = clip;
    SoundUtil::Play(ghostAudio);
}

engine::Sequence HideTaskOdinLevel6GhostEnity::JianCome() {
    co_await engine::Seconds(1.5f);
    jianObj->SetActive(true);
    // Set directly rather than through PlayTheSound, so that a running lock cannot swallow the
    // death clip.
    ghostAudio->clip = ghostDieClip;
    SoundUtil::Play(ghostAudio);
    co_await engine::Seconds(1);
    jianObj->SetActive(false);
    ghostRender->SetEnabled(false);
    OdinQuest::Raise(OdinQuest::kFinished - 1);
    co_await engine::Seconds(1);
    OdinQuest::Say(kJustice, 2);
    Owner().Destroy();
}
