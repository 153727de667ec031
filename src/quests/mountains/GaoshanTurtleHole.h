#pragma once

#include "player/QuestButtons.h"

namespace engine {
class AudioSource;
class Particles;
}  // namespace engine

/// The nest by the lake where the little turtles of TurtleFindMother are let go, which calls their mother.
class GaoshanTurtleHole : public TurtleNestButtons {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void LookDetail() override;
    void FinishTheTurtleTask() override;

private:
    engine::Ref<engine::Object> lookBtn, putTurtleBtn;
    engine::Ref<engine::Particles> splash;
    engine::Ref<engine::AudioSource> splashSound;
};
