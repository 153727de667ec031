#pragma once

#include "player/QuestButtons.h"

class HideTaskFengmiWupi;

/// The flat stone before the hive of TasteOfHoney, on which three water-gourd flowers lure the bees.
class HideTaskFengmiStoneEnity : public FlowerStoneButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void LookDetail() override;
    void PutFollow() override;
    /// The bees have taken what the flowers had.
    void HideFollow();

private:
    engine::Sequence EndPutFollow();

    engine::Ref<HideTaskFengmiWupi> fengmiWupi;
    engine::Ref<engine::Object> buttons;
    engine::Ref<engine::Object> flowObjs;  ///< The flowers lying on it.
};
