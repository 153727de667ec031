/*
 * Fills a menu screen with one row for each task that the database helper lists as finished. Build
 * hands every new row its task; the row keeps a copy, since ShowText needs it again each time the
 * texts are rewritten.
 */
#include "ui/menus/handbooks/IndexTask.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "persistence/SqliteUtil.h"
#include "tasks/TaskBigItem.h"

namespace {

/// From yyyyMMddHHmm. A number too small to be such a time stays as it is.
std::string DateText(std::int64_t time) {
    constexpr std::int64_t kEarliestTime = 201801010000;
    const std::string digits = std::to_string(time);
    // The check also keeps the substr calls in range, as anything past it has at least twelve
    // digits: 202003041530 gives "2020-03-04".
    if (time <= kEarliestTime) return digits;
    return fmt::format("{}-{}-{}", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
}

}  // namespace

void IndexTaskItem::Bind(engine::Fields& field) {
    field("sceneIcon", sceneIcon);
    field("finishTime", finishTime);
    field("bigItem", bigItem);
}

void IndexTaskItem::ShowTask(const TaskParam& task) {
    myParam = task;
    sceneIcon->sprite = BuildUtil::GetSceneSprite(task.level);
    finishTime->text = DateText(task.finishTime);
    bigItem->SetActive(task, 0);
}

void IndexTaskItem::ShowText() {
    bigItem->ResetTextValue(myParam);
}

void IndexTask::Build() {
    for (const TaskParam& task : SqliteUtil::ListMyFinishTasks()) {
        AddRow<IndexTaskItem>("Prefab/Home/IndexTaskItem").ShowTask(task);
    }
}
