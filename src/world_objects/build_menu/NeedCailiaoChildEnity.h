#pragma once

#include "core/Wuping.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// The icon of one material (cailiao), over a back that fills as the player gathers enough of it.
class NeedCailiaoChildEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnEnable() override;

    /// Nothing while it is hidden.
    void CheckVisiable();
    /// In the bag and the current camp together.
    bool ifEnough() const;

    /// Also shows its icon, before it is first counted.
    void SetNeed(Wuping kind, int num);

    Wuping needWpType{};
    int needWpNum = 1;

private:
    engine::Sequence KeepCounting();

    engine::Ref<engine::Image> iconBackShadow, iconShadowImage;
    bool ifTaskCount = false;  ///< It counts only the bag, and refreshes itself.
};
