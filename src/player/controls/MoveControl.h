#pragma once

#include "engine/ui/Controls.h"

class PeoplePlayer;

/// The movement stick. On a desktop the keys steer too, whenever the stick is not held.
class MoveControl : public engine::Singleton<MoveControl>, public engine::PointerHandler {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void Active();
    void Disable();
    /// Ignores all input for a while, so the player keeps walking as he was.
    void SetLazyControl(float waitTime);
    void SetNpcPlayerMove(engine::Ref<PeoplePlayer> p) { peoplePlayer = p; }

    engine::Ref<PeoplePlayer> peoplePlayer;
    engine::Ref<engine::Widget> basePointer;

private:
    void SetDown(bool down);
    void Steer(engine::Vec2 movePos);
    void StopWalking();
    void MoveKnob(engine::Vec2 direction);

    engine::Ref<engine::Widget> movePointer;
    engine::Ref<engine::Group> group;
    engine::Vec2 lastPressPointer{0};  ///< From the stick's centre.
    bool isDown = false;
    /// A walking key that was tapped, perhaps between two steps: he turns that way.
    float tappedX = 0;
    double lazyUntil = 0;
};
