#pragma once

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/scene/Component.h"
#include "hud/Mouth.h"

/// The one icon that flies from the player to where a thing just went. Drawn by the HUD
/// (`ui/hud/LookImageFollowManager.h`); none in a scene without one.
class LookImageFollowManager : public Mouth {
public:
    static inline engine::Implementer<LookImageFollowManager> instance;

    /// A tool, to the tool bar.
    virtual void ShowIconFollow(ImageFollowType followType) = 0;
    virtual void ShowIconPackageFollow(Wuping wp) = 0;
    /// To where a point of the world is on the screen now.
    virtual void ShowIconCustomFollow(Wuping wp, engine::Vec3 target) = 0;

protected:
    ~LookImageFollowManager() = default;
};
