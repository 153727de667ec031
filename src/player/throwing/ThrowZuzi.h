#pragma once

#include "player/throwing/PointedProjectile.h"

/// A thrown bamboo fork. It spears fish, frogs and hares, unless it was thrown too steeply.
class ThrowZuzi : public PointedProjectile {
public:
    ThrowZuzi() : PointedProjectile(ThrowType::Zuzi, LangKey::ZhuchaIsBroken) {}
    void Bind(engine::Fields& field) override;

    void SetZuziEnable(float x, float y);
    /// From now on it is the trident, which hurts more.
    void SetShanjiaoChaShow();

private:
    void HitPredator(BaseAI& animal, std::string_view tag) override;
    void HitPrey(BaseAI& animal, std::string_view tag) override;
    bool FliesTrue() const override { return canHurt; }
    void Stick(engine::Vec3 at) override;
    void OnLanded(engine::Vec3 at) override;

    engine::Ref<engine::Object> shanjiaoChaObj;
    int extraAttack = 0;
};
