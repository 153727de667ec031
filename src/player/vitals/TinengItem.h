#pragma once

#include "core/GameEnums.h"
#include "engine/ui/Graphics.h"

/// What a recipe takes from one vital stat: green when the survivor can pay it, red when not.
class TinengItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetTinengEnable(TinengChange id, float num);
    void SetTinengDisable();

    bool canBuild = true;

private:
    engine::Ref<engine::Image> tinengImage;
    engine::Ref<engine::Text> tinengNum;
};
