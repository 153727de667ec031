/*
 * Backs a panel of test buttons for online play. Bind ties each button to one method, and those
 * methods act through the managers' global instances instead of keeping state here. The instances
 * are tested before use, so a tap in a scene that lacks one does nothing for that part. OnCreate
 * removes the panel when the settings do not ask for it, and the partner's "ChangeAllPos" command
 * relies on that absence to leave the player where he is.
 */
#include "online/OnlineConnectServer.h"

#include <optional>

#include "core/GameData.h"
#include "core/Settings.h"
#include "engine/Random.h"
#include "engine/assets/Fields.h"
#include "level/PlaceManager.h"
#include "level/PlantsManager.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineConnectManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherManager.h"
#include "player/PeoplePlayer.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"

namespace {

/// Where a host hosting from the panel has the partner arrive, beside him.
constexpr engine::Vec3 kBesideTheHost{3, 0, 0};
constexpr int kPlantSteps = 10;

// Levels 3 and 11 have a point; any other level yields nullopt, which makes ChangePos return
// before it touches the player or the clear time.
std::optional<engine::Vec3> TestPoint(int level) {
    switch (level) {
        case 3: return engine::Vec3{-32.9f, 0, 77.52f};
        case 11: return engine::Vec3{3.833683f, 0, 125};
        default: return std::nullopt;
    }
}

// The limits are tested from the top down and are exclusive: 95 gives 4, 90 gives 3, 85 gives 2,
// and exactly 83 still gives 1. Reversing the tests would let the lowest limit catch the high
// rolls too.
float WeatherOfRoll(float roll) {
    if (roll > 93) return 4;
    if (roll > 88) return 3;
    if (roll > 83) return 2;
    return 1;
}

}  // namespace

bool OnlineConnectServer::IsWanted() {
    return Settings::developerPanel == "on";
}

void OnlineConnectServer::Bind(engine::Fields& field) {
    field.OnClick("StartHostBtn", [this] { StartHost(); });
    field.OnClick("StartClientBtn", [this] { StartClient(); });
    field.OnClick("SyncOneBtn", [this] { SetSyncTimeToOne(); });
    field.OnClick("FullToolsBtn", [this] { FullTools(); });
    field.OnClick("FollowNpcBtn", [this] { FollowNpc(); });
    field.OnClick("ChangePosBtn", [this] { ChangePos(); });
    field.OnClick("ChangePosAllBtn", [this] { ChangePosAll(); });
    field.OnClick("PlantGrowBtn", [this] { PlantGrow(); });
}

void OnlineConnectServer::OnCreate() {
    if (!IsWanted()) Owner().Destroy();
}

void OnlineConnectServer::StartHost() {
    if (!OnlineBoardManager::instance || !PeoplePlayer::instance) return;
    OnlineBoardManager::instance->OpenOnlineBoard(PeoplePlayer::instance->Position() + kBesideTheHost, {});
}

void OnlineConnectServer::StartClient() {
    if (OnlineConnectManager::instance) OnlineConnectManager::instance->OpenBoard();
}

void OnlineConnectServer::SetSyncTimeToOne() {
    if (OnlineManager::instance) OnlineManager::instance->TestSetOneSecond();
}

void OnlineConnectServer::FullTools() {
    if (ToolDefaultManager* defaults = ToolDefaultManager::instance.Get()) {
        defaults->SetKnifeEnable();
        defaults->SetAxEnable();
        defaults->SetHighToolEnable();
        defaults->SetWadiqiEnable();
        defaults->SetWormEnable();
        defaults->SetBoneNeedleEnable();
    }
    // The default tools and the carried ones belong to separate managers, so a missing
    // ToolDefaultManager does not keep these from being filled.
    ToolManager* tools = ToolManager::instance.Get();
    if (!tools) return;
    tools->toolStone->SetSaveDataEnable(1);
    tools->toolStone->AddStone();
    tools->toolGong->SetSaveDataEnable(4);
    tools->toolGong->AddArrow();
    tools->toolZuzi->SetSaveDataEnable(1);
    tools->toolZuzi->AddZuzi();
    tools->toolBaozhu->SetSaveDataEnable(1);
    tools->toolBaozhu->AddBaozhu();
}

void OnlineConnectServer::FollowNpc() {
    if (OnlineManager::instance && OnlineManager::instance->npcPlayer && PeoplePlayer::instance) {
        PeoplePlayer::instance->Owner().SetPosition(OnlineManager::instance->npcPlayer->Position());
    }
}

void OnlineConnectServer::ChangePos() {
    const std::optional<engine::Vec3> point = TestPoint(GameData::gameLevel);
    if (!point || !PeoplePlayer::instance) return;
    PeoplePlayer::instance->Owner().SetPosition(*point);
    if (PlaceManager::instance) PlaceManager::instance->TestResetClearTime();
}

// The own player moves directly. The command then reaches OnlineOtherData::ApplyCommand, which
// skips it in the game that sent it, so the sender does not move twice. The receiver looks up the
// point for its own level.
void OnlineConnectServer::ChangePosAll() {
    ChangePos();
    if (OnlineOtherManager::instance) OnlineOtherManager::instance->MainToPlayer2CommandToServer("ChangeAllPos");
}

void OnlineConnectServer::PlantGrow() {
    if (!PlantsManager::instance) return;
    // Each step draws a fresh roll, so the plots go through ten separate weather checks, followed
    // by a single day and night check.
    for (int step = 0; step < kPlantSteps; ++step) {
        PlantsManager::instance->CheckWeatherChange(WeatherOfRoll(engine::Random::Range(0.f, 100.f)));
    }
    PlantsManager::instance->CheckDayNightChange();
}
