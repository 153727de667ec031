#pragma once

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/ui/Graphics.h"
#include "ui/hud/MouthMessages.h"

/// The one icon that flies from the player to where a thing just went.
class LookImageFollowManager : public engine::Singleton<LookImageFollowManager, MouthMessages> {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    /// A tool, to the tool bar.
    void ShowIconFollow(ImageFollowType followType);
    void ShowIconPackageFollow(Wuping wp);
    /// To where a point of the world is on the screen now.
    void ShowIconCustomFollow(Wuping wp, engine::Vec3 target);

private:
    void Fly(engine::Sprite sprite, float size, engine::Vec2 screenTarget);

    engine::Ref<engine::Widget> toolUseRect, toolDefaultRect, packageRect;
    engine::Ref<engine::Image> icon;
    engine::Vec2 destination{0};
    float showTime = 0;
};
