#pragma once

#include <optional>

#include "engine/ui/Controls.h"

class PeopleActionTail;

/// The aim button. Pressing aims from its centre towards the finger, and letting go throws; a short tap, or sliding
/// off the button, calls the throw off.
class OnShootStayPressed : public engine::Singleton<OnShootStayPressed>, public engine::PointerHandler {
public:
    void Bind(engine::Fields& field) override;
    void OnEnable() override;
    void OnStep() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void SetOnlinePeopleActionTail(engine::Ref<PeopleActionTail> t) { actionTail = t; }
    /// Ends the aim without a throw.
    void CancelAim();

    bool isDown = false;       ///< The player is aiming.
    bool frozenShoot = false;  ///< The last throw has not landed yet.

private:
    PeopleActionTail& Tail();
    void BeginAim(engine::Vec2 screenPoint);
    void ShowArrow(engine::Vec2 aim);
    void CallOff();

    engine::Ref<PeopleActionTail> actionTail;
    engine::Ref<engine::Widget> rect;
    engine::Ref<engine::Object> moveArrow;
    float downTime = 0;
    std::optional<engine::Vec2> heldBackPress;  ///< Came while frozen; begins an aim after the landing.
};
