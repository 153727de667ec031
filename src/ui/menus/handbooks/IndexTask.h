/*
 * Declares the finished-task screen and its row type; a row holds its own copy of the task, so its
 * texts can be written again without asking the database.
 */
#pragma once

#include "core/records/TaskParam.h"
#include "engine/ui/Graphics.h"
#include "ui/menus/handbooks/ListIndex.h"

class TaskBigItem;

class IndexTaskItem : public IndexRow {
public:
    void Bind(engine::Fields& field) override;
    void ShowTask(const TaskParam& task);
    void ShowText() override;

private:
    engine::Ref<engine::Image> sceneIcon;
    engine::Ref<engine::Text> finishTime;
    engine::Ref<TaskBigItem> bigItem;
    TaskParam myParam;
};

/// The newest finished tasks of all levels.
class IndexTask : public ListIndex {
    void Build() override;
};
