#pragma once

#include <vector>

#include "engine/ui/Widget.h"

/// Put it on any piece of the HUD that the hide button takes away. The piece goes on working unseen.
class HudGroup : public engine::Group {
public:
    void OnStart() override;

    void SetShown(bool shown);
};

/// The root of the HUD: the back key, pausing, and clearing the screen for a look at the scenery.
class UIManager : public engine::Singleton<UIManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    void HideObjs();
    void ShowObjs();
    void Add(HudGroup& group);
    /// Lifts the opening curtain (mengban) for the second player.
    void SetMengbanDisable();

    engine::Ref<engine::Widget> peopleStatusBtn;  ///< The panel of the vital stats; a tap on it pauses.
    engine::Ref<engine::Widget> whereBtn;

private:
    void SetShown(bool shown);

    engine::Ref<engine::Object> hideAfterBtn;
    std::vector<engine::Ref<HudGroup>> objs;
};
