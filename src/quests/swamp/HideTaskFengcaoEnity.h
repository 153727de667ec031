#pragma once

#include "player/QuestButtons.h"

/// The hive (fengcao) of TasteOfHoney. Finding it starts the line; once the bees have been out to the flowers it holds
/// honey (fengmi), which the high tool takes down under the cover of fire.
class HideTaskFengcaoEnity : public HiveButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The bees are back: there is honey.
    void FengmiCome();
    void StartCaiji() override;

    bool canCaijiFengmi = false;  ///< Honey is ready.

private:
    engine::Sequence EndCaiji();

    engine::Ref<engine::Object> fengmiObj;  ///< The honey running down the comb.
    engine::Ref<engine::Object> buttons;
};
