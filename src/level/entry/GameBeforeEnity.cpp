/*
 * Dresses the curtain with the tip and, if the level is in the scene map, its picture and name,
 * then counts `totalTime` down and takes the curtain away. For the second player the count stands
 * still until `SetPlayer2Start` releases it.
 */
#include "level/entry/GameBeforeEnity.h"

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void GameBeforeEnity::Bind(engine::Fields& field) {
    field("group", group);
    field("icon", icon);
    field("title", title);
    field("tip", tip);
}

void GameBeforeEnity::OnCreate() {
    onlineStop = OnlineConstants::IsSecondPlayer();
    // The second player's waits until the host's world stands around him, and then only fades.
    if (onlineStop) totalTime = kFadeSeconds;

    tip->text = GameData::loadTip;
    if (const SceneInfo* info = Constants::sceneInfoMap.Find(GameData::gameLevel)) {
        icon->sprite = BuildUtil::GetSceneSprite(GameData::gameLevel);
        title->text = LangUtil::Pick(info->name);
    }
}

void GameBeforeEnity::OnFrame() {
    if (onlineStop) return;
    totalTime -= engine::Time::Delta();
    // Above one second the ratio is cut to 1, so a 4.5 second curtain stays opaque for 3.5; with
    // 0.5 left it is half transparent.
    group->alpha = std::min(totalTime / kFadeSeconds, 1.f);
    if (totalTime <= 0) EndMengban();
}

void GameBeforeEnity::EndMengban() {
    Owner().SetActive(false);
    engine::ForgetTemplateFiles();
}
