#pragma once

#include "world_objects/BaseWupi.h"

/// A house's ground crossed under fire. It switches on when the player's body walks in at its house's stage and off
/// when it walks out; while off its countdowns stand still. The stage is asked only on the way in, so an area that is
/// on stays on until he leaves, even once the stage has risen. While on, something falls on the player's right at
/// once and then at a steady beat, and on his left after a first wait and then at a beat of its own.
class SaintDangerArea : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

protected:
    /// `firstLeft` is the wait for the first strike on the left each time the area is shown.
    SaintDangerArea(int stage, float rightEvery, float leftEvery, float firstLeft)
        : stage(stage), rightEvery(rightEvery), leftEvery(leftEvery), firstLeft(firstLeft) {}

    /// What falls on each side of the player, who stands at `at`.
    virtual void StrikeRight(engine::Vec3 at) = 0;
    virtual void StrikeLeft(engine::Vec3 at) = 0;

    /// A strike of lightning on that point of the ground, turned any way about the upright.
    static void Strike(engine::Vec3 at);

    bool produceLight = false;
    float produceTime = 0;   ///< To the next strike on the right.
    float produceTime2 = 0;  ///< To the next strike on the left.

private:
    int stage;
    float rightEvery, leftEvery, firstLeft;
};
