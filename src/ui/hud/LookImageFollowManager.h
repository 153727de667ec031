#pragma once

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "hud/LookImageFollowManager.h"
#include "ui/hud/MouthMessages.h"

namespace hud {

/// The one icon that flies from the player to where a thing just went.
class LookImageFollowManager : public MouthMessage<::LookImageFollowManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    /// A tool, to the tool bar.
    void ShowIconFollow(ImageFollowType followType) override;
    void ShowIconPackageFollow(Wuping wp) override;
    /// To where a point of the world is on the screen now.
    void ShowIconCustomFollow(Wuping wp, engine::Vec3 target) override;

private:
    void Fly(engine::Sprite sprite, float size, engine::Vec2 screenTarget);

    engine::Ref<engine::Widget> toolUseRect, toolDefaultRect, packageRect;
    engine::Ref<engine::Image> icon;
    engine::Vec2 destination{0};
    float showTime = 0;
};

}  // namespace hud
