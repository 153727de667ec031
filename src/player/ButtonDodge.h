#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

/// On a row of in-world buttons: slides it the shortest way off the player, whose face it would often cover; lifts it
/// above the buttons of a nearer thing that it would hide, as when two stones lie side by side, or of a row that keeps
/// its place, as his own for drinking where he wades, or goes a clearly shorter way round them, as where rising would
/// land on him, off the screen or under the interface; and draws it towards the middle of the screen from under a
/// control of the interface, such as the stick or the build menu's button. A row that yields, as a companion's that
/// walks about beside him, keeps off every other row instead, so that the buttons of what stands still keep their
/// places. Its buttons stay wholly on the screen, also while the view still comes to rest.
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
    /// The shortest way up, down or to either side that clears its buttons of those of the rows that it gives way to,
    /// without moving them onto him, off the screen or under a control of the interface; where none does, the shortest
    /// that clears the rows off the screen, and else the shortest that keeps them clear of all but the rows. Rising is
    /// preferred unless another way is shorter by more than a button, and the way of the last frame is kept unless
    /// another is clearly shorter.
    engine::Vec2 OffTheRowsItGivesWayTo(engine::Vec2 way) const;
    /// Rows without a dodge of their own keep their places; of the rest a row that yields gives way to every other, and
    /// of two alike the one farther from him, or of two as far the one shown later.
    bool GivesWayTo(const engine::Object& row) const;
    /// How far its buttons must move to lie wholly on the screen.
    engine::Vec2 OntoTheScreen(engine::Vec2 way) const;
    /// How far towards the middle of the screen it must go for no control to take a press meant for one of its
    /// buttons; nothing when none does, or when no place on the way is clear.
    engine::Vec2 OutFromUnderTheInterface(engine::Vec2 way) const;

    /// False where other buttons stand beside the row, so that it only rises off him. Off other rows it goes where it
    /// finds room, since it looks at their buttons.
    bool sideways = true;
    bool yields = false;
    engine::Vec3 rest{0};
    engine::Vec2 shift{0};
    engine::Vec2 lastWay{0};  ///< Of those off the other rows, the one taken in the last frame, if any.
    bool justShown = false;
};
