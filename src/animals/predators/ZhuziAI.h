#pragma once

#include "animals/predators/ChaserAI.h"

class ZhuziHomeWupi;

/// The bamboo (zhuzi) monster. It chases from the moment it appears, lines up with the player and throws a sword
/// strike. Five points of damage burst it.
class ZhuziAI : public ChaserAI {
public:
    ZhuziAI();

    void Bind(engine::Fields& field) override;
    void BeActive(engine::Vec3 homePos) override;
    /// The attack clip has reached its strike.
    void ProduceTheAttack();

private:
    bool IsSharedOnline() const override { return false; }
    void Decide() override;
    void SetGait(Gait gait) override;
    void TakeHit(int num, engine::Vec3 hitPoint) override;
    void ToAttack();

    engine::Ref<ZhuziHomeWupi> zhuziHome;
};

/// Sits on the monster's rig, and passes the events of its clips up to the monster.
class ZhuziLook : public engine::Component {
public:
    void OnAnimationEvent(std::string_view name) override;
};
