#pragma once

#include "core/Wuping.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One material (cailiao) of the detail view, with what the player has and needs. A tap names it.
class CailiaoItem : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    void SetCailiaoEnable(Wuping kind, int num);
    void SetCailiaoDisable();
    /// Units missing; 0 or less when there are enough.
    int ifLoseCailiao() const { return currentNum - totalNum; }
    void ShowWupingName() const;

    Wuping currentWp{};

private:
    engine::Ref<engine::Image> cailiaoImage;
    engine::Ref<engine::Text> cailiaoNum;
    int totalNum = 0, currentNum = 0;
};
