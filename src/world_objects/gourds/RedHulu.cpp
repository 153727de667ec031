/*
 * Runs a test of strength in which the player holds up a growing gourd. SpeakMyWords offers the
 * try button, Attempt starts Lift, and Lift calls Resize twice, first up and then back down.
 * Stamina is judged between the two, and SpeakAfterWords gives the result while the gourd may
 * still be shrinking. The flags changeBig and toUp carry the state between these steps.
 */
#include "world_objects/gourds/RedHulu.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"

namespace {

constexpr float kStaminaNeeded = 1500;
constexpr float kStaminaCost = 200;
constexpr float kVerdictSeconds = 1.5f;

constexpr Phrase kChallenge{"你能举起我吗？", "你能舉起我嗎？", "Can you hold me?"};
constexpr Phrase kYouWin{"你赢了，我和你走吧！", "你贏了，我和你走吧！", "You win, let‘s go!"};
constexpr Phrase kTooWeak{"哈哈哈...真好玩！你没吃过饭吗？", "哈哈哈...真好玩！你沒吃過飯嗎？",
                          "Hahaha... Have you not eaten yet?"};

}  // namespace

void RedHulu::Bind(engine::Fields& field) {
    BaseHuluWupi::Bind(field);
    field("tryBtn", tryBtn);
    field("hungTran", hungTran);
    field("hungSound", hungSound);
}

void RedHulu::OnTriggerExit(engine::Collider& other) {
    BaseHuluWupi::OnTriggerExit(other);
    if (other.HasTag(Tags::Player)) tryBtn->SetActive(false);
}

// A Lift that never reaches its last line would leave changeBig set, and Attempt would then refuse
// every later try.
void RedHulu::OnDisable() {
    BaseHuluWupi::OnDisable();
    changeBig = toUp = false;
}

void RedHulu::SpeakMyWords() {
    tryBtn->SetActive(true);
    Speak(kChallenge);
}

void RedHulu::Attempt() {
    if (!changeBig && !PeoplePlayer::instance->Mind().IsLocked()) Start(Lift());
}

engine::Sequence RedHulu::Lift() {
    tryBtn->SetActive(false);
    PeoplePlayer::instance->Owner().SetPosition(hungTran->Position());
    PeoplePlayer::instance->StartsScene();
    SoundUtil::Play(hungSound);
    changeBig = toUp = true;
    co_await Resize();
    toUp = false;

    // Stamina is read once the gourd is full-sized, and before the cost is taken. With 1600 the
    // player wins and keeps 1400, with 300 he fails and keeps 100, and with 200 or less he fails
    // and pays nothing.
    const float stamina = HealthManager::instance->myTiliNum;
    const bool success = stamina >= kStaminaNeeded;
    if (!success) PeoplePlayer::instance->ToSit();
    if (stamina > kStaminaCost) HealthManager::instance->CostTineng(TinengChange::TiliChange, kStaminaCost);
    // The result is captured by value because the callback runs later, alongside the shrinking.
    After(kVerdictSeconds, [this, success] { SpeakAfterWords(success); });
    co_await Resize();
    changeBig = false;
}

engine::Sequence RedHulu::Resize() {
    // The target is fixed on entry, so toUp must be set before Resize is called.
    const float size = toUp ? 1 : kAsleepScale;
    // The exact comparison ends only because MoveTowards stops on the target instead of passing
    // it.
    while (huluObj->Scale().x != size) {
        co_await engine::NextFrame();
        huluObj->SetScale(engine::MoveTowards(huluObj->Scale().x, size, engine::Time::Delta()));
    }
}

// The scene must end on both paths, or the player would stay in it; the button returns only after
// a failure.
void RedHulu::SpeakAfterWords(bool success) {
    PeoplePlayer::instance->EndsScene();
    if (success) return SuccessGetHulu(kYouWin);
    Speak(kTooWeak);
    tryBtn->SetActive(true);
}
