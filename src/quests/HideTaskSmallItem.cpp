/*
 * Runs one row of the quest HUD. SetActive picks the line and its icon and has to come before
 * SetTitle, which judges the stage by that line. A click opens the board with the last stage
 * given, or the icon's finish tip once the line is done.
 */
#include "quests/HideTaskSmallItem.h"

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "hud/PointTipNewManager.h"
#include "quests/FinishHideTaskIcon.h"
#include "quests/HideTaskContants.h"
#include "quests/HideTaskManager.h"
#include "quests/HideTaskUtil.h"
#include "tasks/TaskManager.h"

namespace {

constexpr engine::Color kFinishedColor{0, 1, 0, 1};

}  // namespace

void HideTaskSmallItem::Bind(engine::Fields& field) {
    field("backImage", backImage);
    field("taskIcon", taskIcon);
    field.OnClick("backImage", [this] { ShowBigBoard(); });
    field.State("hasFinish", hasFinish);
}

void HideTaskSmallItem::SetActive(HideTask hideTask) {
    myHideTask = hideTask;
    taskIcon->SetIcon(HideTaskUtil::GetTaskIconSprite(hideTask), hideTask);
}

void HideTaskSmallItem::SetTitle(int end) {
    if (!HideTaskContants::IsFinished(myHideTask, end)) {
        myEnd = end;
        return;
    }
    // myEnd stays at the last unfinished stage given, since a finished row no longer opens the
    // board.
    hasFinish = true;
    backImage->color = kFinishedColor;
    After(0.5f, [] { tasks::TaskManager::instance->ShowTaskDoing(); });
}

void HideTaskSmallItem::ShowPointTip() {
    // A new row has its place in the list only after the next layout.
    After(0,
          [this] { PointTipNewManager::instance->GiveThePointTip(Get<engine::Widget>(), PointTipTime::NormalTime); });
}

void HideTaskSmallItem::ShowBigBoard() const {
    if (hasFinish) {
        taskIcon->ShowHideTaskFinishTip();
    } else {
        quests::HideTaskManager::instance->ShowBigBoard(myHideTask, myEnd);
    }
}
