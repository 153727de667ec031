#pragma once

#include "world_objects/BaseWupi.h"

namespace engine {
class Particles;
}
class BaseAI;
class ZhuziSwordEnity;

/// A clump of bamboo (zhuzi) that may turn into a monster (guaiwu) when the player walks into it without fire.
class ZhuziHomeWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    /// Waits while the monster chases the player.
    void BeHidden() override;

    /// The clump bursts, and the monster stands in its place.
    void ReleaseMonster();
    void AttackProduce(engine::Vec3 pos, bool faceRight);
    /// The monster bursts into four pieces of fallen bamboo.
    void ZhuziguaiDie(engine::Vec3 diePos);

private:
    void StandAsClump();
    void ShowExplosion(engine::Vec3 position);
    engine::Sequence AfterZhuziDie(engine::Vec3 diePos);

    engine::Ref<BaseAI> baseAI;
    engine::Ref<engine::Object> home;  ///< The standing bamboo.
    engine::Ref<engine::Particles> explodeSystem;
    engine::Ref<ZhuziSwordEnity> swordEnity;
    bool guaiwuCome = false;  ///< The monster has come out since the clump was last shown.
};
