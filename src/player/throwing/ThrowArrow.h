#pragma once

#include "core/Constants.h"
#include "player/throwing/PointedProjectile.h"

/// An arrow. It takes frogs, birds, hares and ducks, and carries its catch to where it lands.
class ThrowArrow : public PointedProjectile {
public:
    /// A bow looses harder than an arm throws.
    static constexpr float kPower = 1.5f * Constants::MyPower;

    ThrowArrow() : PointedProjectile(ThrowType::Arrow, LangKey::ArrowIsBroken) {}
    void Bind(engine::Fields& field) override;
    void OnStep() override;

    void SetArrowEnable(float x, float y);

private:
    void HitPredator(BaseAI& animal, std::string_view tag) override;
    void HitPrey(BaseAI& animal, std::string_view tag) override;
    bool FliesTrue() const override { return toHigh; }
    void Stick(engine::Vec3 at) override;
    void OnLanded(engine::Vec3 at) override;

    engine::Ref<engine::Object> shootThing;  ///< Where the catch hangs.
    bool toHigh = false;                     ///< It was not loosed too steeply.
};
