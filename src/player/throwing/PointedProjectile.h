#pragma once

#include "core/LangKey.h"
#include "player/throwing/Projectile.h"
#include "player/throwing/ThrowType.h"

/// What forks and arrows share: they tip over in flight, spear a catch, and stick in the ground or break.
class PointedProjectile : public Projectile {
public:
    void OnStep() override;

protected:
    static constexpr int kDamage = 3;

    PointedProjectile(ThrowType type, LangKey brokenRemark) : type(type), brokenRemark(brokenRemark) {}

    bool LaunchPointed(engine::Vec2 aim, float power);
    bool IsTooSteep() const;

    /// Otherwise it does not tip over, and comes down early.
    virtual bool FliesTrue() const = 0;
    /// The player's own has come down in one piece.
    virtual void Stick(engine::Vec3 at) = 0;
    /// The last thing of every landing.
    virtual void OnLanded(engine::Vec3 at) = 0;

    engine::Ref<engine::Object> targetObj;  ///< The catch.

private:
    void Land();
    bool Breaks() const;
    void Break(engine::Vec3 at) const;

    const ThrowType type;
    const LangKey brokenRemark;
    float angle = 0;   ///< Degrees above the level.
    int throwNum = 0;  ///< Landings so far.
};
