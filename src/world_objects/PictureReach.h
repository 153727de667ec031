#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// On a thing that offers its buttons to a player within reach: widens that reach, where it falls short, to take in
/// the ground beneath the middle of its picture, and the ground in front of it from which his body hides that middle.
/// A reach is measured from the foot, but a tall picture is drawn far up the screen, and that is ground further back,
/// where a player who walks onto what he sees would stand; and a small thing that is drawn behind his back is one that
/// he sees himself standing on. The reach is the first sphere of the object, a trigger.
class PictureReach : public engine::Component {
public:
    /// How far inside the reach the middle lies, so that a step about it does not leave.
    static constexpr float kMargin = 0.3f;
    /// The top of his back, as far up the screen from his feet: what is drawn below it is hidden by his body.
    static constexpr float kBack = 1.0f;

    void OnCreate() override;

private:
    /// Along the screen, in world units from the object; none while nothing upright is drawn.
    std::optional<engine::Vec2> MiddleOfPicture() const;
    /// The ground, from the object, that is drawn at this point of the screen.
    engine::Vec2 GroundAt(engine::Vec2 onScreen) const;
};
