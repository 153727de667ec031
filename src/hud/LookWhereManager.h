#pragma once

#include "engine/scene/Object.h"

/// The dialog that lists what the level lets the player look for, as the training shows it. Drawn by the HUD
/// (`ui/hud/LookWhereManager.h`); none in a scene without one.
class LookWhereManager {
public:
    static inline engine::Implementer<LookWhereManager> instance;

    virtual void OpenTip() = 0;
    virtual void CloseTip() = 0;
    virtual engine::Ref<engine::Object> Board() const = 0;

protected:
    ~LookWhereManager() = default;
};
