#pragma once

#include <array>

#include "engine/ui/Graphics.h"
#include "ui/menus/BaseIndex.h"

class AnimalAttackChose;

/// A level's page: its story, its three goals and the reward (jiangli) for all of them, the difficulty, the start and
/// reset buttons, and the daily shift of a stuck (kawei) player. Showing it promotes a level whose goals are reached.
class IndexSceneDetail : public BaseIndex {
public:
    void Bind(engine::Fields& field) override;

    /// Takes a level of 1 to 12. Throws DatabaseError, and stays closed, when its quests cannot be read.
    void OpenIndexByInt(int param) override;

private:
    /// A line of the goals; `gou` is its tick.
    struct Goal {
        void Bind(engine::Fields& field);
        void Show(std::string text, bool reached) const;

        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Object> gou;
    };

    void SetContentValues();
    /// Both answer whether all that they show is reached.
    bool ShowMainTask(int day) const;
    bool ShowHideTasks() const;
    void Promote(bool mainTaskDone, bool perfect) const;
    void GoToGamePlay() const;
    void ShowBoard(engine::Ref<engine::Object> board) const;
    void CancelResetBoard() const;
    void SureResetLevel();
    void CommonKawei(float distance) const;

    int lastLevel = 0;
    engine::Ref<engine::Image> sceneIcon;
    engine::Ref<engine::Text> sceneTitle, dayTitle, sceneContent;
    Goal mainTask, jiangli;
    std::array<Goal, 2> hideTasks;
    engine::Ref<engine::Object> resetBoard, kaweiBoard, kaweiBtn, onlineNoObj;
    engine::Ref<AnimalAttackChose> attackChose;
};
