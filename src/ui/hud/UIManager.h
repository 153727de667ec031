#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "hud/UIManager.h"

/// Put it on any piece of the HUD that the hide button takes away. The piece goes on working unseen.
class HudGroup : public engine::Group {
public:
    void OnStart() override;

    void SetShown(bool shown);
};

namespace hud {

/// The root of the HUD: the back key, pausing, and clearing the screen for a look at the scenery: the hide button takes
/// away the HUD's groups, the stick among them, and the buttons that float over things in the world. On a keyboard
/// Escape presses the button that cancels the frontmost board, list or menu (`Button::cancels`), and pauses only when
/// none is open; a phone's back key pauses over whatever is open.
class UIManager : public engine::Implements<::UIManager, engine::Singleton<UIManager>> {
public:
    using Singleton::instance;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    void HideObjs();
    void ShowObjs();
    void Add(HudGroup& group);
    /// Lifts the opening curtain (mengban) for the second player.
    void SetMengbanDisable();

private:
    void SetShown(bool shown);

    engine::Ref<engine::Object> hideAfterBtn;
    std::vector<engine::Ref<HudGroup>> objs;
};

}  // namespace hud
