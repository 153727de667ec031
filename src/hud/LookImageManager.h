#pragma once

#include "core/GameEnums.h"
#include "hud/Mouth.h"

/// The picture balloon that says without words what is missing or wrong. Drawn by the HUD
/// (`ui/hud/LookImageManager.h`); none in a scene without one.
class LookImageManager : public Mouth {
public:
    static inline engine::Implementer<LookImageManager> instance;

    virtual void ShowLookImage(ImageMsg imgMsg) = 0;
    /// A message of whoever borrowed the balloon.
    virtual void ShowOtherImage(ImageMsg msg) = 0;
    virtual void CommLookImage(ImageMsg imgMsg) = 0;

protected:
    ~LookImageManager() = default;
};
