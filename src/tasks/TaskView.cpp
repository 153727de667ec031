/*
 * Fills the widgets of one task from TaskUtil and shows its progress. Show sets up everything and
 * makes the object visible last, while ShowProgress can be called alone when just the count has
 * changed.
 */
#include "tasks/TaskView.h"

#include <fmt/format.h>

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "tasks/TaskUtil.h"

namespace {

constexpr engine::Color kFinishedColor{0, 1, 0, 1};

}  // namespace

void TaskView::Bind(engine::Fields& field) {
    field("actionImage", actionImage);
    field("wpImage", wpImage);
    field("weatherImage", weatherImage);
    field("backImage", backImage);
    field("introText", introText);
    field("numText", numText);
}

void TaskView::ResetTextValue(const TaskParam& task) {
    introText->text = TaskUtil::GetTaskIntroduce(task);
}

void TaskView::Show(const TaskParam& task) {
    actionImage->sprite = TaskUtil::GetActionIcons(task);
    wpImage->sprite = TaskUtil::GetWpingSprite(task);
    weatherImage->sprite = TaskUtil::GetWeatherIcons(task);
    ResetTextValue(task);
    ShowProgress(task);
    Owner().SetActive(true);
}

void TaskView::ShowProgress(const TaskParam& task) {
    numText->text = fmt::format("{} / {}", task.currentNum, task.totalNum);
    numText->color = task.IsFinished() ? kFinishedColor : engine::kWhite;
    // Changes only the alpha, so the background keeps its tint; the two values come from the
    // derived class's constructor.
    backImage->color.a = task.IsFinished() ? opacity.finished : opacity.open;
}
