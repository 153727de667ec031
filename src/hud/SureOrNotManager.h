#pragma once

#include "engine/scene/Component.h"

class BaseYingdiWupi;

/// The yes-or-no board before something is thrown away or a camp (yingdi) is pulled down. Drawn by the HUD
/// (`ui/hud/SureOrNotManager.h`); none in a scene without one.
class SureOrNotManager {
public:
    static inline engine::Implementer<SureOrNotManager> instance;

    /// About the bag's selected item.
    virtual void OpenSureOrNot() = 0;
    /// About the camp storage's selected item.
    virtual void OpenSureOrNotYingdi() = 0;
    virtual void DestroyYingdiOrNot(engine::Ref<BaseYingdiWupi> yd) = 0;

protected:
    ~SureOrNotManager() = default;
};
