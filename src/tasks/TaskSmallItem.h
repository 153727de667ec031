#pragma once

#include "tasks/TaskView.h"

/// A row of the small task board.
class TaskSmallItem : public TaskView {
public:
    TaskSmallItem() : TaskView({.open = 0.6f, .finished = 0.85f}) {}

    void SetActive(const TaskParam& task) { Show(task); }
    void SetNum(const TaskParam& task) { ShowProgress(task); }
};
