/*
 * Handles the back key and the scene changes out of level select, all of which go through
 * SelectManager's LeaveFor.
 */
#include "ui/menus/ToGameManager.h"

#include "core/GameData.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "level/LevelNumbers.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/adverts/PolyAdsManager.h"
#include "ui/menus/SelectManager.h"

void ToGameManager::Bind(engine::Fields& field) {
    field.OnClick("HomeBtn", [this] { ToHome(); });
}

void ToGameManager::OnFrame() {
    const bool back = engine::Input::WasKeyPressed(engine::Key::Escape) && !engine::Platform::IsIPhone();
    // While an advert is showing, the key is ignored here, so it neither closes a screen nor
    // leaves.
    if (!back || adverts::PolyAdsManager::IsShowing()) return;
    // The sign-in board that the ranking button opens is no menu screen, but the key closes it all the same.
    if (AccountLoginManager::instance && AccountLoginManager::instance->IsOpen()) {
        return AccountLoginManager::instance->CloseBoard();
    }
    // True also comes back from a screen that refuses to close, and then the player stays.
    if (!SelectManager::instance->CloseIndex()) ToHome();
}

void ToGameManager::ToHome() {
    SelectManager::instance->LeaveFor("Home");
}

void ToGameManager::ToTrainGame() {
    Enter(Level::kTraining);
}

void ToGameManager::ToPlaceGame(int level) {
    if (Constants::sceneInfoMap.contains(level)) Enter(level);
}

void ToGameManager::Enter(int level) {
    // Level and flag are set before the scene change is asked for, so the next scene can rely on
    // them.
    GameData::gameLevel = level;
    GameData::toGamePlay = true;
    SelectManager::instance->LeaveFor("Loading");
}
