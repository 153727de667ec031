#pragma once

#include "player/tools/ToolSlot.h"

/// The torch. It burns down whether it is in the hand or not, and faster in heavy rain.
class ToolHuoba : public ToolSlot {
public:
    static constexpr int totalTime = 240;
    static constexpr int redTime = 60;  ///< From here on the flame is small.

    void Bind(engine::Fields& field) override;
    void OnStep() override;

    /// A new torch, in the hand.
    void SetToolHuobaEnable();
    void SetSaveDataEnable(int seconds);
    bool IfHuobaFire() const { return IsInHand(); }
    bool IfBigHuoba() const { return IsOwned() && time > redTime; }
    /// Refuels a low torch with firewood and tinder.
    void ResetHuobaTime();
    /// Starts placing a camp fire, which the torch will light.
    void BuildNewFire();
    /// Skipped time.
    void CutTime(float seconds);

    int time = 0;  ///< Whole seconds left.

private:
    void SetLeftTime(int seconds);
    void GoOut();

    engine::Ref<engine::Text> timeText;
    float timeBetween = 1;
};
