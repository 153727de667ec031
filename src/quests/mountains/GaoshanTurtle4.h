#pragma once

#include "player/QuestButtons.h"

namespace engine {
class Animator;
}

/// The fourth little turtle of TurtleFindMother, which went missing. It is there only while the player carries the
/// other three.
class GaoshanTurtle4 : public FourthTurtleButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void GetThe4Turtles() override;

private:
    engine::Ref<engine::Animator> wugui;
};
