/*
 * Holds the figures of eight predators and the few behaviours in which they differ from the shared
 * one. Each constructor hands its constant table to the base, which keeps a reference to it, so
 * the tables must outlive the animals. The rest are overrides that adjust waking, stepping, defeat
 * or giving up and then mostly defer to PredatorAI. Several of them check isAnimalAttack, because
 * raiders skip some of the extras.
 */
#include "animals/predators/PredatorKinds.h"

#include "animals/AnimalAttackManager.h"
#include "animals/Other2DSound.h"
#include "animals/TreasureMapGems.h"
#include "animals/WifeHints.h"
#include "animals/family/SefraFalsePlayer.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kPace = Speed::DaeyuSpeed;

// clang-format off
constexpr PredatorKind kBear{
    .chase = {.bite = Animals::Bear, .item = Wuping::BearObj, .walkSpeed = kPace, .runSpeed = 4 * kPace,
              .homeRadius = 35, .damageMax = 10, .wades = true},
    .trapStrength = 16, .runRanking = 2, .announce = &Other2DSound::PlayBearStart};
constexpr PredatorKind kHippo{
    .chase = {.bite = Animals::Hema, .item = Wuping::HemaObj, .walkSpeed = kPace, .runSpeed = 3 * kPace,
              .homeRadius = 35, .damageMax = 10, .wades = true},
    .trapStrength = 16, .runRanking = 2};
// Fields left out keep the defaults of their struct: here a trap strength of 8, one ranking point
// and dung when beaten.
constexpr PredatorKind kWolf{
    .chase = {.bite = Animals::Wolf, .item = Wuping::WolfObj, .walkSpeed = Speed::XieziSpeed, .runSpeed = 4 * Speed::XieziSpeed,
              .homeRadius = 60},
    .announce = &Other2DSound::PlayWolfStart};
constexpr PredatorKind kHyena{
    .chase = {.bite = Animals::Liegou, .item = Wuping::LiegouObj, .walkSpeed = Speed::wolfSpeed, .runSpeed = 4 * Speed::wolfSpeed,
              .homeRadius = 60},
    .announce = &Other2DSound::PlayLiegouStart};
constexpr PredatorKind kCrocodile{
    .chase = {.bite = Animals::Daeyu, .item = Wuping::DaeyuObj, .walkSpeed = kPace, .runSpeed = 4 * kPace,
              .homeRadius = 20, .wades = true}};
constexpr PredatorKind kKomodo{
    .chase = {.bite = Animals::Juxi, .item = Wuping::JuxiObj, .walkSpeed = kPace, .runSpeed = 4 * kPace,
              .homeRadius = 20, .damageMax = 9, .wades = true},
    .trapStrength = 14, .runRanking = 2};
constexpr PredatorKind kShadowfiend{
    .chase = {.bite = Animals::Daeyu, .item = Wuping::EmoObj, .walkSpeed = kPace, .runSpeed = 6 * kPace,
              .homeRadius = 40, .wades = true}};
// Its own temper replaces the default one, and leavesDung is off, so BeBeaten only drives it off.
constexpr PredatorKind kShark{
    .chase = {.bite = Animals::DangerShake, .item = Wuping::DangerShakeObj, .walkSpeed = kPace, .runSpeed = 4 * kPace,
              .homeRadius = 45, .damageMax = 9, .temper = {.closeOtherwise = std::nullopt, .nearOtherwise = Gait::Walk}},
    .leavesDung = false};
// clang-format on

constexpr std::string_view kSnowWolfRig = "Animals/snowWolf";
// In the snow a wolf's trap strength is 8 + 6 = 14 before the level's bonus.
constexpr int kSnowWolfDamageMax = 9, kSnowWolfExtraStrength = 6;
constexpr Phrase kWolfDroppedGem{"好像有什么东西从狼身上掉下来了。", "好像有什麼東西從狼身上掉下來了。",
                                 "Something has fallen from the wolf."};

bool IsSnowLevel() {
    return Level::Rules().frozen;
}

}  // namespace

BearAI::BearAI() : HeavyPredatorAI(kBear, 2 * kPace) {}
// The second argument is the running speed in water. The bear drops from 4 to 2 times kPace there,
// while the hippo keeps its 3.
HemaAI::HemaAI() : HeavyPredatorAI(kHippo, 3 * kPace) {}
WolfAI::WolfAI() : PredatorAI(kWolf) {}
LiegouAI::LiegouAI() : PredatorAI(kHyena) {}
DaeyuAI::DaeyuAI() : PredatorAI(kCrocodile) {}
JuxiAI::JuxiAI() : PredatorAI(kKomodo) {}
EmoAI::EmoAI() : PredatorAI(kShadowfiend) {}
ShakeAI::ShakeAI() : PredatorAI(kShark) {}

void HeavyPredatorAI::OutOfDanger() {
    OutWater();
    PredatorAI::OutOfDanger();
}

// Unlike YieldsToScenes, this does not ask whether it is a raider, so a raider cannot bite a
// locked player either.
bool HeavyPredatorAI::CanBitePlayer() const {
    return !PeoplePlayer::instance->Mind().IsLocked();
}

void WolfAI::OnCreate() {
    if (!IsSnowLevel()) return;
    for (const auto& part : look->GetAllInChildren<engine::SpriteRenderer>()) {
        // The white sprites are found by the name of the part: one called head would load
        // Animals/snowWolf#head. Renaming a part in the rig therefore breaks its lookup. The
        // shadow keeps its sprite.
        if (part != shadow) part->sprite = engine::Sprite::Load(fmt::format("{}#{}", kSnowWolfRig, part->Owner().name));
    }
}

void WolfAI::BeActive(engine::Vec3 homePos) {
    PredatorAI::BeActive(homePos);
    // Set on every waking, in both cases, so the value never carries over from an earlier level.
    damageMax = IsSnowLevel() ? kSnowWolfDamageMax : kind.damageMax;
    // Raiders never carry the gem, even when they start from the right place.
    produceDiamond = !isAnimalAttack && TreasureMapGems::kOnWolf.IsCarriedFrom(homePos);
}

int WolfAI::DrawTrapStrength() const {
    return PredatorAI::DrawTrapStrength() + (IsSnowLevel() ? kSnowWolfExtraStrength : 0);
}

void WolfAI::BeBeaten() {
    // First, because the last wolf to leave ends the trial.
    if (isAnimalAttack) AnimalAttackManager::instance->SetTaskHurtNumAdd();
    // A wolf with the gem calls BeDrivenOff directly, so it counts as a victory like any other but
    // leaves the gem and no dung.
    if (!produceDiamond) return PredatorAI::BeBeaten();
    BeDrivenOff();
    engine::InstantiateAt("Prefab/HideTask/AMap/HideTaskBlueBaoshi", Position());
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kWolfDroppedGem), 3);
}

void LiegouAI::OnStep() {
    // While it is stopped, nothing of the base's step runs, so the idle gait set by StopMove stays
    // and it cannot bite. Only the next BeActive lets it move again.
    if (canMove) PredatorAI::OnStep();
}

void LiegouAI::BeActive(engine::Vec3 homePos) {
    canMove = true;
    PredatorAI::BeActive(homePos);
}

void LiegouAI::StopMove() {
    canMove = false;
    SetGait(Gait::Idle);
}

void JuxiAI::OnCollisionEnter(engine::Collider& other) {
    PredatorAI::OnCollisionEnter(other);
    // The decoy is hurt only by a charge. Touching it at any other time does nothing to it.
    if (const auto decoy = other.Get<SefraFalsePlayer>(); decoy && IsCharging()) decoy->ToBeHurt();
}

void JuxiAI::BeActive(engine::Vec3 homePos) {
    PredatorAI::BeActive(homePos);
    if (!isAnimalAttack) HaveWifeAnnounce(WifeHints::kTerror);
}

bool ShakeAI::WantsToGiveUp() const {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    // Being in the water or aboard is enough to keep the hunt going. Once the player is neither,
    // the shark gives up, whatever the base would decide.
    return PredatorAI::WantsToGiveUp() || !(player.Water().IsSwimming() || player.Water().IsAboard());
}
