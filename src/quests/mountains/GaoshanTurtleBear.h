#pragma once

#include <vector>

#include "player/QuestButtons.h"

class TurtleBearAI;

/// The three little turtles of TurtleFindMother, hiding in their shells by the bear that guards them. Once the bear
/// is driven off, a wild vegetable (yecai) lures them out, and the player carries them off. Its look follows from
/// the stage, on the host or solo only.
class GaoshanTurtleBear : public TurtleGroupButtons {
public:
    static constexpr float kPickAfter = 4;

    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void GiveYecai() override;
    void PickTurtles() override;

private:
    void Init();
    void SetTurtlesOut(bool out);
    /// With its group.
    void ShowButton(engine::Ref<engine::Object> button);
    engine::Sequence CanPickTurtle();
    engine::Sequence GiveTurtleNames();

    engine::Ref<TurtleBearAI> bearAI;
    engine::Ref<engine::Object> bearPoint, yecaiObject, yecaiBtn, pickUpBtn;
    std::vector<engine::Ref<engine::Object>> turtles;
};
