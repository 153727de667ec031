#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

/// On a row of in-world buttons: slides it the shortest way off the player, whose face it would often cover, lifts it
/// above the row of a nearer thing that it would hide, as when two stones lie side by side, and draws it towards the
/// middle of the screen from under a control of the interface, such as the stick or the build menu's button. A row that
/// yields, as a companion's that walks about beside him, rises above every other row instead, so that the buttons of
/// what stands still keep their places.
class ButtonDodge : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// From its resting place, along the screen.
    engine::Vec2 WayOffThePlayer() const;
    /// How far it must rise to clear the buttons of the rows of things nearer to the player, or of all rows that do not
    /// yield.
    float AboveNearerRows(engine::Vec2 way) const;
    /// How far towards the middle of the screen it must go for no control to take a press meant for one of its
    /// buttons; nothing when none does, or when no place on the way is clear.
    engine::Vec2 OutFromUnderTheInterface(engine::Vec2 way) const;

    bool sideways = true;  ///< False where other buttons stand beside the row, so that it only rises.
    bool yields = false;
    engine::Vec3 rest{0};
    engine::Vec2 shift{0};
    bool justShown = false;
};
