#pragma once

#include <cstdint>

#include "engine/ui/Controls.h"

class PeoplePlayer;

/// The movement stick. On a desktop the keys steer too, whenever the stick is not held but a finger could take hold of
/// it: not under a board's dimmer, nor while the eye hides it.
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
    /// WASD and the arrows, where they steer.
    engine::Vec2 KeyDirection();
    /// A press in the stick's middle would reach it: nothing in front of it takes the press.
    bool CouldBeHeld();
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
    std::int64_t heldAskedIn = -1;  ///< The frame of the last answer of CouldBeHeld.
    bool couldBeHeld = false;
};
