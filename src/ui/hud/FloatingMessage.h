#pragma once

#include "core/FloatingText.h"
#include "engine/ui/Graphics.h"

/// Something that hangs over an object of the world for a time: it fades in, holds, fades out and deactivates itself.
/// It stands still during a pause, and ends early when its object is gone.
class FloatingMessage : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnFrame() override;

    /// Starts afresh, also when it is showing.
    void Show(float seconds, engine::Ref<engine::Object> target);
    void Follow(engine::Ref<engine::Object> target) { anchor->target = target; }
    void Reset();

    float showTime = 0;  ///< Seconds left.

private:
    void Advance();

    engine::Ref<engine::WorldAnchor> anchor;
    engine::Ref<engine::Group> group;
    bool countsSteps = false;  ///< It runs on the fixed steps instead of the frames.
};
