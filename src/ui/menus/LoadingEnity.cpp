/*
 * Fills the loading screen once, at creation, for either a lesson or the level in
 * GameData::gameLevel, and then keeps the dots of the label ticking. The tip is filled later, in
 * OnStart.
 */
#include "ui/menus/LoadingEnity.h"

#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "level/LevelRules.h"
#include "persistence/PrefsUtil.h"

void LoadingEnity::Bind(engine::Fields& field) {
    field("sceneIcon", sceneIcon);
    field("sceneTitle", sceneTitle);
    field("dayNum", dayNum);
    field("diTuFrame", diTuFrame);
    field("diTuImage", diTuImage);
    field("hideTrainObj", hideTrainObj);
    field("trainingObj", trainingObj);
    field("loadingText", loadingText);
    field("tipText", tipText);
}

void LoadingEnity::OnCreate() {
    Level::Rules().lesson ? ShowTraining() : ShowLevel(GameData::gameLevel);
    Start(TickDots());
}

void LoadingEnity::OnStart() {
    // LoadingManager picks loadTip in its own OnCreate, so reading it in OnCreate here would
    // depend on which component is created first.
    tipText->text =
        OnlineConstants::IsSecondPlayer() ? LangUtil::GetValue(LangKey::OnlineSaveDataInHostOnly) : GameData::loadTip;
}

void LoadingEnity::ShowLevel(int level) {
    sceneIcon->sprite = BuildUtil::GetSceneSprite(level);
    sceneTitle->text = LangUtil::Pick(Constants::sceneInfoMap.at(level).name);
    // The second player plays in the host's game, so the day comes from OnlineDate and not from
    // this device's own save.
    dayNum->text = OnlineConstants::IsSecondPlayer() ? OnlineConstants::OnlineDate
                                                     : std::to_string(PrefsUtil::GetGameLevelDay(level));
    const std::string_view map = Constants::sceneDituMap.at(level);
    // Without a picture for the map, the frame is not turned on.
    if (!engine::Sprite::Exists(map)) return;
    diTuImage->sprite = engine::Sprite::Load(map);
    diTuFrame->SetActive(true);
}

void LoadingEnity::ShowTraining() {
    for (const auto& part : hideTrainObj) part->SetActive(false);
    trainingObj->SetActive(true);
    sceneTitle->text = LangUtil::GetValue(LangKey::HomeSceneTraining);
}

engine::Sequence LoadingEnity::TickDots() {
    // Runs through 0, 1, 2 and 3 dots, one step a second, then starts again at 0. It has no end of
    // its own.
    for (size_t dots = 0;; dots = (dots + 1) % 4) {
        loadingText->text = LangUtil::GetValue(LangKey::Loading) + std::string(dots, '.');
        co_await engine::Seconds(1);
    }
}
