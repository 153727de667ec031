/*
 * Fades the sprites of an object while Hidden keeps being called, and lets one running sequence
 * turn them solid again once the calls stop and the countdown they renew has run out.
 */
#include "player/TreeHidden.h"

#include "engine/Basics.h"

namespace {

constexpr float kSeeThrough = 0.4f, kAsGoodAsSolid = 0.99f;
constexpr float kLingerSeconds = 1;

}  // namespace

void TreeHidden::Bind(engine::Fields& field) {
    field("render", render);
    field("buildOk", buildOk);
    field.State("alpha", alpha);
}

void TreeHidden::OnDisable() {
    if (std::exchange(fading, false)) SetAlpha(1);
}

void TreeHidden::Hidden() {
    if (!buildOk) return;
    if (render.empty()) {
        render = Owner().GetAllInChildren<engine::SpriteRenderer>();
        std::erase_if(render, [](const auto& sprite) { return sprite->layer != engine::SortingLayer::Default; });
    }
    stopTime = kLingerSeconds;
    SetAlpha(engine::Lerp(alpha, kSeeThrough, engine::Time::Delta()));
    // The flag keeps it to one sequence at a time; further calls merely refresh the stopTime that
    // it reads.
    if (!std::exchange(fading, true)) Start(TurnSolidAgain());
}

engine::Sequence TreeHidden::TurnSolidAgain() {
    // Lerp covers just part of the gap in a frame, so the last hundredth is set outright below.
    while (stopTime > 0 || alpha < kAsGoodAsSolid) {
        co_await engine::NextFrame();
        stopTime -= engine::Time::Delta();
        if (stopTime <= 0) SetAlpha(engine::Lerp(alpha, 1.f, engine::Time::Delta()));
    }
    SetAlpha(1);
    fading = false;
}

void TreeHidden::SetAlpha(float value) {
    alpha = value;
    for (const auto& sprite : render) {
        if (sprite) sprite->seeThrough = alpha;
    }
}
