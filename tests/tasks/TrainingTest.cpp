/*
 * Plays the training, which is level 0. TrainManager keeps the current step in trainStart; a step
 * ends through FinishTheTask, or through a Report that names the step he is at. SkipTo brings a
 * test to its step, and the test then checks what that step starts, stops or offers. Two tests
 * concern TrainExitManager, which holds the exit menu and decides whether time may run on.
 */
#include "engine/input/Input.h"
#include "engine/platform/LocalClock.h"
#include "engine/ui/Widget.h"
#include "level/DayManager.h"
#include "level/WeatherManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "progress/TrainManager.h"
#include "support/LevelTest.h"
#include "tasks/TrainExitManager.h"

namespace {

class TrainingTest : public LevelTest {
protected:
    /// Hurries through the steps, but lets the rain begin.
    void SkipTo(int step) {
        EnterLevel(0);
        // Goes on until the step is reached, so it relies on FinishTheTask moving trainStart
        // forward at every call.
        while (TrainManager::instance->trainStart < step) {
            if (TrainManager::IsAt(TrainStep::PickStone)) Seconds(9);
            TrainManager::instance->FinishTheTask();
        }
    }
};

TEST_F(TrainingTest, ABirdHitDuringTheTalkStillEndsTheRain) {
    SkipTo(TrainStep::ShootBird);
    ASSERT_TRUE(WeatherManager::instance->IsRaining());
    // A report of a step other than the current one must change nothing. The right report follows
    // at once, with no time played in between, so he is still talking when the bird is hit.
    TrainManager::Report(TrainStep::CatchFrog);
    ASSERT_TRUE(TrainManager::IsAt(TrainStep::ShootBird));

    TrainManager::Report(TrainStep::ShootBird);
    EXPECT_FALSE(WeatherManager::instance->IsRaining());
    EXPECT_EQ(DayManager::instance->currentType, DayPhase::Dusk);
}

TEST_F(TrainingTest, LyingDownTwiceSkipsNoStep) {
    SkipTo(TrainStep::Sleep);
    TrainManager::instance->SleepToWakeUp();
    Seconds(1);
    // Comes while the first sleep is still going on. If both calls ended a step, the training
    // would be past CheckTrap after the 16 seconds.
    TrainManager::instance->SleepToWakeUp();
    Seconds(16);
    EXPECT_EQ(TrainManager::instance->trainStart, TrainStep::CheckTrap);
}

TEST_F(TrainingTest, AMinorIsStoppedUntilTheEveningHour) {
    using namespace std::chrono;
    const local_days saturday{2024y / March / 9};
    Launch();
    engine::Platform::Configure({.kind = engine::PlatformKind::Android});
    PrefsUtil::SetFcmAuthData(PrefsUtil::kFcmMinor);
    // The clock stands still at three in the afternoon while the level plays on for 5.1 seconds.
    // ResumeExit must then leave time stopped, and may start it once the clock is put to 20:00.
    engine::LocalClock::Freeze(saturday + 15h);
    EnterLevel(0);
    Seconds(5.1f);
    TrainExitManager::instance->ResumeExit();
    EXPECT_EQ(engine::Time::Scale(), 0);

    engine::LocalClock::Freeze(saturday + 20h);
    TrainExitManager::instance->ResumeExit();
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Gives the clock back. The checks above are EXPECT, not ASSERT, so that a failure still gets
    // here.
    engine::LocalClock::Freeze(std::nullopt);
}

TEST_F(TrainingTest, TheWayToLevelOneOpensAfterTheLastTask) {
    // Opens the exit menu, looks for the button and closes the menu again, so that the next call
    // sees it opened afresh.
    const auto offersJungle = [] {
        TrainExitManager::instance->OpenExit();
        const bool offered = engine::Scenes::Find("ChallBtn")->IsActive();
        TrainExitManager::instance->ResumeExit();
        return offered;
    };
    SkipTo(TrainStep::Store);
    EXPECT_FALSE(offersJungle());

    TrainManager::Report(TrainStep::Store);
    EXPECT_TRUE(offersJungle());
}

TEST_F(TrainingTest, WhatHeAlreadyStandsByIsOfferedWhenItsStepBegins) {
    SkipTo(TrainStep::GetStick);
    const auto hay = engine::Scenes::Find("Hay1");
    PeoplePlayer::instance->Owner().SetPosition(hay->Position());
    Seconds(0.5f);
    // He stands by the hay a step too early, so nothing is offered yet. The buttons must come
    // within two frames of the next step, without his walking away and back.
    ASSERT_FALSE(hay->Find("Buttons")->IsActive());

    TrainManager::instance->FinishTheTask();
    Frames(2);
    EXPECT_TRUE(hay->Find("Buttons")->IsActive());
}

TEST_F(TrainingTest, ATapPutsAThrowingCardAway) {
    for (const auto& [step, card] :
         {std::pair{TrainStep::CatchFrog, "TipImage1"}, {TrainStep::ShootBird, "TipImage2"}}) {
        SkipTo(step);
        const auto shown = engine::Scenes::Find(card);
        // After what he says of the step.
        for (int glance = 0; glance < 40 && !shown->IsActive(); ++glance) Seconds(0.5f);
        ASSERT_TRUE(shown->IsActive()) << card;

        using Type = engine::InputEvent::Type;
        // Pressing and letting go at the same point makes a tap.
        const engine::Vec2 middle = shown->Parent()->Get<engine::Widget>()->ScreenRect().Center();
        engine::Input::Send({.type = Type::PointerDown, .position = middle});
        engine::Input::Send({.type = Type::PointerUp, .position = middle});
        Seconds(3);
        EXPECT_FALSE(shown->IsActive()) << card;
    }
}

}  // namespace
