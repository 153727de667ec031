#pragma once

#include "engine/ui/Graphics.h"
#include "hud/AddGoldLuoboManager.h"

namespace adverts {

/// Pays golden carrots (luobo) in a level and shows it: the gain slides in, the balance counts up, pulses and fades.
/// It runs on real time, so also during a pause.
class AddGoldLuoboManager : public engine::Implements<::AddGoldLuoboManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    /// The balance rises at once. Does nothing unless `num` is positive.
    void SetAddGoldShow(int num) override;
    void EndShow();

private:
    engine::Sequence Show(int lastGold, int addGold);
    engine::Sequence Slide();
    engine::Sequence Count(int lastGold, int addGold);
    engine::Sequence PulseAndFade();

    engine::Ref<engine::Widget> content;
    engine::Ref<engine::Group> fade;
    engine::Ref<engine::Text> numText;
    engine::Vec2 startPosition{0};
};

}  // namespace adverts
