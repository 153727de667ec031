/*
 * Moves the pangolin through two scenes. At the rock, coming near shows the button, and breaking
 * the stone in the rain frees the animal: it dashes off for 2 seconds, turns back and waits for 3,
 * then runs for 15 and disappears. The player's scene lasts from the first run to the start of the
 * second. In the other scene it digs for 5 seconds, uncovers the thing and runs off for 4. The
 * waits are coroutines; the runs are timed by OnStep, which calls the stop that fits runType.
 */
#include "quests/africa/HideTaskChuansanjiaEnity.h"

#include "core/Anim.h"
#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/voice/PeopleSound.h"
#include "quests/HideTaskManager.h"
#include "quests/africa/HelpChuansanjia.h"
#include "quests/africa/HideTaskChuansanjiaFindThingWupi.h"
#include "quests/africa/HideTaskChuansanjiaVelunderWupi.h"
#include "world_objects/gathering/HandWork.h"

using namespace HelpChuansanjia;

namespace {

constexpr Phrase kPoorPangolin{"好可怜的穿山甲,被石头卡住了", "好可憐的穿山甲,被石頭卡住了",
                               "Poor pangolin, stuck in stone."};
constexpr Phrase kHardInTheSun{"在阳光的暴晒下这块石头非常坚硬", "在陽光的暴曬下這塊石頭非常堅硬",
                               "This stone is very hard in the sun."};
constexpr Phrase kFollowIt{"穿山甲好像让我跟着它走", "穿山甲好像讓我跟著它走", "Seems to let me follow it"};

/// The rock takes the stone ax and a full swing, and breaks only when the rain has softened it.
constexpr HandWork kBreakTheRock{
    DefaultTool::Ax, ImageMsg::NeedStoneAx, 18, 70, 60, &PeopleSound::PlayCaijiDuanzaoAudio};

constexpr float kBreakSeconds = 5, kTurnBackSeconds = 3, kDigSeconds = 5;
constexpr float kFirstDashSeconds = 2, kLastDashSeconds = 15, kRunOffSeconds = 4;
constexpr float kSaySeconds = 2;

void Say(const Phrase& words) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(words), kSaySeconds);
}

void Raise(int stage, bool showPointTip) {
    HideTaskManager& quests = *HideTaskManager::instance;
    showPointTip ? quests.SetTaskToEndWithPoint(HideTask::HelpChuansanjia, stage)
                 : quests.SetTaskToEnd(HideTask::HelpChuansanjia, stage);
}

}  // namespace

void HideTaskChuansanjiaEnity::Bind(engine::Fields& field) {
    field("anim", anim);
    field("saveBtn", saveBtn);
    field.Optional("velunderWupi", velunderWupi);
    field.Optional("findThingWupi", findThingWupi);
    field.State("isRunning", isRunning);
    field.State("runTime", runTime);
    field.State("runType", runType);
}

void HideTaskChuansanjiaEnity::OnTriggerEnter(engine::Collider& other) {
    // Once it has run, runType keeps its value, so the button does not come back in the pause
    // between the two runs, when isRunning is false.
    if (!other.HasTag(Tags::Player) || isRunning || runType > NotYet) return;
    if (Current() == Unseen) {
        Raise(Seen, true);
        Say(kPoorPangolin);
    }
    // Stands outside the first meeting, so a player who left and returns can still free it.
    saveBtn->SetActive(true);
}

void HideTaskChuansanjiaEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) saveBtn->SetActive(false);
}

void HideTaskChuansanjiaEnity::HelpChuansanjia() {
    if (!kBreakTheRock.CheckTool() || !kBreakTheRock.CheckStamina()) return;
    // The weather is checked before Pay, so a try in the sun costs nothing.
    if (!WeatherManager::instance->IsRaining()) return Say(kHardInTheSun);
    kBreakTheRock.Pay();
    saveBtn->SetActive(false);
    kBreakTheRock.Begin();
    Start(EndHelpChuansanjia());
}

engine::Sequence HideTaskChuansanjiaEnity::EndHelpChuansanjia() {
    co_await engine::Seconds(kBreakSeconds);
    HandWork::End();
    Raise(Freed, false);
    if (velunderWupi) velunderWupi->EndHelpChuansanjia();
    SetWalking(true);
    Run(kFirstDashSeconds, FirstDash, 1, 0);
    PeoplePlayer::instance->StartsScene();
}

void HideTaskChuansanjiaEnity::FirstStop() {
    // Without this, OnStep would find the time still used up and start another DailuToStone on
    // each step.
    isRunning = false;
    Owner().SetScale({-1, 1, 1});
    SetWalking(false);
    PeoplePlayer::instance->SetFaceRight(true);
    Start(DailuToStone());
}

engine::Sequence HideTaskChuansanjiaEnity::DailuToStone() {
    co_await engine::Seconds(kTurnBackSeconds);
    SetWalking(true);
    Run(kLastDashSeconds, LastDash, -2.2f, -1);
    // Closes the scene that EndHelpChuansanjia opened; the two calls have to stay paired across
    // both coroutines.
    PeoplePlayer::instance->EndsScene();
    Say(kFollowIt);
}

void HideTaskChuansanjiaEnity::ChuanSanjiaHelpFindStone() {
    saveBtn->SetActive(false);
    SetWalking(true);
    Start(ChuansanjiaHelpFinding());
}

engine::Sequence HideTaskChuansanjiaEnity::ChuansanjiaHelpFinding() {
    co_await engine::Seconds(kDigSeconds);
    if (findThingWupi) findThingWupi->hideThing->SetActive(false);
    Raise(Uncovered, false);
    // Reuses the depth direction last set, and runs as LastDash so that SecondStop hides the
    // animal at the end.
    Run(kRunOffSeconds, LastDash, -1, preMoveY);
}

void HideTaskChuansanjiaEnity::Run(float seconds, RunType type, float x, float z) {
    isRunning = true;
    runTime = seconds;
    runType = type;
    preMoveX = x;
    preMoveY = z;
}

void HideTaskChuansanjiaEnity::OnStep() {
    if (!isRunning) return;
    ToMove();
    runTime -= engine::Time::Delta();
    if (runTime > 0) return;
    if (runType == LastDash) SecondStop();
    if (runType == FirstDash) FirstStop();
}

void HideTaskChuansanjiaEnity::ToMove() {
    // Normalizing makes the two values a direction only, so both dashes go at the same speed: -2.2
    // and -1 become about -0.91 and -0.41.
    const engine::Vec3 step = engine::Normalized(engine::Vec3(preMoveX, 0, preMoveY)) * speed * engine::Time::Delta();
    moveX = step.x;
    moveY = step.z;
    Owner().Translate(step);
}

void HideTaskChuansanjiaEnity::SecondStop() {
    isRunning = false;
    Owner().SetActive(false);
}

void HideTaskChuansanjiaEnity::SetWalking(bool walking) {
    anim->SetFloat(Anim::Speed, walking ? 1 : 0);
}
