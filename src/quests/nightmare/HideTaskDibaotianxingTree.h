#pragma once

#include "player/QuestButtons.h"
#include "quests/nightmare/FallingCrown.h"

/// The cracked tree. A big blast while the pepper is ripe fells its crown, and the scroll that lies in it teaches the
/// ground quake. Thrown explosives do nothing to it, and it never hurts whoever touches it.
class HideTaskDibaotianxingTree : public FelledTreeButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void SetDestory(bool isBig, bool collTrigger) override;

    void DoCaijiJuanzhou() override;

private:
    /// Shown only at a stage, and so not the buttons that it offers to whoever walks onto it.
    void ShowStageButtons(bool shown);
    void ShowLook();

    engine::Ref<engine::Object> stageButtons;
    engine::Ref<engine::Object> treeTop, treeTopShadow;
    engine::Ref<engine::Object> treeDown;  ///< The fallen tree, where the crown's fall ends.
    engine::Ref<engine::Object> juanzhou;  ///< The scroll.
    StandingCrown standing;
    bool brokenShu = false;     ///< Falling.
    bool brokenShuEnd = false;  ///< Fallen.
};
