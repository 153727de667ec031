/*
 * Runs the pause board of the training and keeps minors out when they may not play. OpenExit stops
 * game time and picks the finished or unfinished set of objects; ResumeExit or Leave sets time
 * going again. For a minor, OnFrame repeats the check at intervals and opens the board itself once
 * play is refused.
 */
#include "tasks/TrainExitManager.h"

#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "hud/PointTipNewManager.h"
#include "level/entry/GameBeforeEnity.h"
#include "player/voice/PeopleSound.h"
#include "tasks/TrainManager.h"

namespace {

constexpr float kYouthCheckSeconds = 60;

void Leave() {
    // OpenExit left the scale at 0, and the next scene should not start frozen.
    engine::Time::SetScale(1);
    survivor::Sounds().PlayBtnClickBoard();
    engine::Scenes::Load("Loading");
}

}  // namespace

void TrainExitManager::Bind(engine::Fields& field) {
    field("allObj", allObj);
    field("finishTrainObj", finishTrainObj);
    field("unfinishTrainObj", unfinishTrainObj);
    field("challBtn", challBtn);
    field("unChallBtn", unChallBtn);
    field.OnClick("trainResumeBtn", [this] { ResumeExit(); });
    field.OnClick("trainBackBtn", [this] { BackToMenu(); });
    field.OnClick("challBtn", [this] { ToPlace1Change(); });
}

void TrainExitManager::OnCreate() {
    childModeStopPlay = RankingUtil::IsMinor();
}

void TrainExitManager::OnFrame() {
    if (!childModeStopPlay) return;
    // Real time, because game time stands still while the board is open. The first check comes
    // after 5 seconds, later ones every 60.
    childModeTimeBet -= engine::Time::RealDelta();
    if (childModeTimeBet > 0) return;
    childModeTimeBet = kYouthCheckSeconds;
    if (RefusesMinor()) OpenExit();
}

bool TrainExitManager::RefusesMinor() const {
    if (!childModeStopPlay || RankingUtil::PeopleModeCanPlayTime()) return false;
    GMManager::instance->ShowText("受青少年模式限制，无法再体验游戏。", 3);
    return true;
}

void TrainExitManager::OpenExit() {
    // The curtain lifts in game time and would hide the board for ever.
    if (GameBeforeEnity::IsDown()) return;
    engine::Time::SetScale(0);
    const bool finished = TrainManager::instance->trainStart >= TrainStep::ShowMap;
    finishTrainObj->SetActive(finished);
    challBtn->SetActive(finished);
    unfinishTrainObj->SetActive(!finished);
    unChallBtn->SetActive(!finished);
    // The farewell step has a pointer that stays on, which would otherwise remain beside the
    // board.
    if (TrainManager::IsAt(TrainStep::Farewell)) PointTipNewManager::instance->SetDisable();
    allObj->SetActive(true);

    PeopleSound& sound = survivor::Sounds();
    sound.EndAudio();
    sound.PlayJiemianBoard();
}

void TrainExitManager::ResumeExit() {
    // A refused minor stays on the paused board; the two ways out do not ask.
    if (RefusesMinor()) return;
    engine::Time::SetScale(1);
    allObj->SetActive(false);
    survivor::Sounds().PlayCancelBoard();
}

void TrainExitManager::BackToMenu() {
    GameData::toGamePlay = false;
    Leave();
}

void TrainExitManager::ToPlace1Change() {
    GameData::toGamePlay = true;
    GameData::gameLevel = 1;
    Leave();
}
