#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Widget;
}

/// The root of the HUD, as the training points at its buttons. It is `hud::UIManager` (`ui/hud/UIManager.h`); none in
/// a scene without a HUD.
class UIManager {
public:
    static inline engine::Implementer<UIManager> instance;

    engine::Ref<engine::Widget> peopleStatusBtn;  ///< The panel of the vital stats; a tap on it pauses.
    engine::Ref<engine::Widget> whereBtn;

protected:
    ~UIManager() = default;
};
