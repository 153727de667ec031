/*
 * Shows a clump of bamboo that can release a monster, and carries out the monster's strike and
 * death for it. BeShow resets everything to a standing clump, OnTriggerEnter may swap it for the
 * monster, and ZhuziguaiDie replaces that with fallen bamboo. guaiwuCome lets out at most one
 * monster by touch for each showing.
 */
#include "animals/predators/ZhuziHomeWupi.h"

#include "animals/BaseAI.h"
#include "animals/predators/ZhuziSwordEnity.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "player/people/Surroundings.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"

namespace {

constexpr int kFirstDay = 4;
constexpr float kBurstSeconds = 0.4f;
constexpr std::string_view kFallenBamboo = "Prefab/Grass/ZhuziDown";
constexpr engine::Vec2 kPieceOffsets[] = {{-0.2f, 0.2f}, {0.5f, -0.1f}, {0.2f, -0.2f}, {-0.5f, 0.1f}};

}  // namespace

void ZhuziHomeWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("baseAI", baseAI);
    field("home", home);
    field("explodeSystem", explodeSystem);
    field("swordEnity", swordEnity);
    field.State("guaiwuCome", guaiwuCome);
}

void ZhuziHomeWupi::BeShow(engine::Vec3 pos, float, std::string_view tag, int status, bool) {
    StandAsClump();
    nameTag = tag;
    baseAI->SetHomeTag(tag, wpType);
    Owner().SetPosition(pos);
    // Only status 0 puts the clump in the scene, though isShow is set for any status.
    Owner().SetActive(status == 0);
    isShow = true;
    guaiwuCome = false;
}

void ZhuziHomeWupi::BeHidden() {
    // While the monster is aware, the request is dropped and nothing here repeats it, so the
    // caller has to ask again.
    if (baseAI->IsAware()) return;
    isShow = false;
    Owner().SetActive(false);
    StandAsClump();
}

void ZhuziHomeWupi::StandAsClump() {
    home->SetActive(true);
    baseAI->Owner().SetActive(false);
    swordEnity->Owner().SetActive(false);
}

void ZhuziHomeWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || guaiwuCome || HealthManager::instance->dayNum < kFirstDay) return;
    if (survivor::Around().Fire() || ToolManager::instance->toolHuoba->IfHuobaFire()) return;
    // A draw of 0 to 7 leaves the clump standing. Each new entry draws again.
    if (engine::Random::Range(0, 10) >= 8) ReleaseMonster();
}

void ZhuziHomeWupi::ReleaseMonster() {
    guaiwuCome = true;
    ShowExplosion(home->Position());
    home->SetActive(false);
    baseAI->BeActive(home->Position());
}

void ZhuziHomeWupi::ShowExplosion(engine::Vec3 position) {
    explodeSystem->Owner().SetPosition(position);
    explodeSystem->Play();
}

void ZhuziHomeWupi::AttackProduce(engine::Vec3 pos, bool faceRight) {
    swordEnity->StartAttack(pos, faceRight);
}

void ZhuziHomeWupi::ZhuziguaiDie(engine::Vec3 diePos) {
    ShowExplosion(diePos);
    // The wait runs on this component and not on the monster, which is switched off in the course
    // of it.
    Start(AfterZhuziDie(diePos));
}

engine::Sequence ZhuziHomeWupi::AfterZhuziDie(engine::Vec3 diePos) {
    // The monster stays visible for 0.4 seconds while the burst plays over it.
    co_await engine::Seconds(kBurstSeconds);
    baseAI->Owner().SetActive(false);
    for (const engine::Vec2 offset : kPieceOffsets) {
        // The offset's y is applied to z, and the pieces lie at height 0. A death at x 10, z 4
        // puts the first piece at x 9.8, z 4.2.
        engine::InstantiateAt(kFallenBamboo, {diePos.x + offset.x, 0, diePos.z + offset.y});
    }
}
