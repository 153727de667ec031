#pragma once

#include "player/QuestButtons.h"

/// The sapphire (blue baoshi) that the wolf of TreasureMap drops where it was driven off. Picked up while the line
/// waits for it, it moves the line on; picked up at any other stage it only vanishes. It is not saved.
class HideTaskWolfBlueBaoshiEnity : public WolfGemButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Keeps the gem on the ground while the bag is full.
    void GetWolfBlueBaoshi() override;

private:
    engine::Ref<engine::Object> buttons;
};
