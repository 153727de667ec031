#pragma once

#include <vector>

#include "tasks/TaskView.h"

/// A card of the big task board, or of the list of finished tasks ("Prefab/UI/TaskBigItem").
class TaskBigItem : public TaskView {
public:
    TaskBigItem() : TaskView({.open = 0.5f, .finished = 0.75f}) {}

    void Bind(engine::Fields& field) override;

    void SetActive(const TaskParam& task, int slot);
    /// Shows progress. For a task that has just been finished it credits the survival rewards and asks for a save.
    void SetNum(const TaskParam& task);

private:
    void ShowButtons(bool finished);
    void ChangeTaskNow() const;

    engine::Ref<engine::Object> goldObj, shiwuObj, waterObj, tiliObj, healthObj;
    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::Object> waitSaveBtn, lookAdsBtn;
    int id = 0;                ///< Its slot on the board.
    bool isHomeIndex = false;  ///< In the list of finished tasks, where it has no buttons.
};
