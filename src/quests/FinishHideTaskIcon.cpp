/*
 * Keeps the quest line given with the icon and, when asked, shows its title in the message that it
 * is finished.
 */
#include "quests/FinishHideTaskIcon.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskUtil.h"

void FinishHideTaskIcon::Bind(engine::Fields& field) {
    field("icon", icon);
}

void FinishHideTaskIcon::SetIcon(engine::Sprite sprite, HideTask task) {
    icon->sprite = sprite;
    // Must be set before a tip is shown: the initial HideTask{} is value 0, which is CatchTurtle,
    // so the tip would name that line.
    hideTask = task;
}

void FinishHideTaskIcon::ShowHideTaskFinishTip() {
    const std::string title = HideTaskUtil::GetTaskNameMenuTitle(hideTask);
    LookTextManager::instance->ShowLookText(LangUtil::Format(LangKey::HideTaskIsFinished, title));
}
