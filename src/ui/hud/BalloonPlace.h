#pragma once

#include <vector>

#include "engine/ui/Graphics.h"

/// Keeps a balloon that hangs at a speaker off every button that shows, such as the build menu's tabs or a fire's
/// buttons beside him, and off the balloons that it yields to, and on the screen: each frame it slides the balloon
/// along its tail, or moves it away from the speaker with its tail, the shortest way that leaves them all free; where
/// none does, the way that covers the fewest.
class BalloonPlace : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Way {
        engine::Vec2 balloon{0}, tail{0};
    };

    /// Worked out as for a balloon over the speaker's head; `away` turns it to the balloon's side.
    Way WayOffTheButtons() const;

    engine::Ref<engine::Widget> back, tail;
    /// Balloons that keep their place, as his words over his head, and that this one keeps off as it does the buttons.
    std::vector<engine::Ref<engine::Widget>> yieldsTo;
    /// From the speaker towards the balloon, along an edge of the screen: up for words, left for a picture, right for a
    /// list.
    engine::Vec2 away{0, 1};
    engine::Vec2 backRest{0}, tailRest{0};
    /// Where it was moved in the last frame.
    Way last;
};
