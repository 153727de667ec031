/*
 * Times a message over a world object with one countdown, which `Advance` runs from either the
 * fixed steps or the frames, as `countsSteps` says, but not from both. `Show` starts it and
 * `Reset` ends it and lets go of the target.
 */
#include "ui/hud/FloatingMessage.h"

#include "engine/Basics.h"

void FloatingMessage::Bind(engine::Fields& field) {
    field("anchor", anchor);
    field("group", group);
    field("countsSteps", countsSteps);
    field.State("showTime", showTime);
}

void FloatingMessage::Show(float seconds, engine::Ref<engine::Object> target) {
    showTime = seconds;
    // The fade works on from the current alpha, so a restart has to begin at zero.
    group->alpha = 0;
    Follow(target);
    Owner().SetActive(true);
}

void FloatingMessage::Reset() {
    showTime = 0;
    Follow(nullptr);
    Owner().SetActive(false);
}

void FloatingMessage::OnStep() {
    if (countsSteps) Advance();
}

void FloatingMessage::OnFrame() {
    if (!countsSteps) Advance();
}

void FloatingMessage::Advance() {
    showTime -= engine::Time::Delta();
    group->alpha = FadeMessage(group->alpha, showTime, engine::Time::Delta());
    if (showTime <= 0 || !anchor->target) Reset();
}
