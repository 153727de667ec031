/*
 * Ties snow, leaf and statue together through a few flags. A cleaned pile clears theSnowCover, an
 * arrow at the leaf starts its fall, and when the fall ends over cleared ground canShoot opens the
 * statue to the arrow that raises the stage. Piles, targets and shield are separate components
 * that hold a reference to the trial and report to it or ask it; cleaning and arrow hits are taken
 * only at stage 2.
 */
#include "quests/norway/HideTaskOdinLevel1.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "player/throwing/Projectile.h"
#include "quests/norway/OdinQuest.h"
#include "world_objects/gathering/HandWork.h"

namespace {

constexpr int kTrialStage = 2;
constexpr engine::Vec3 kLeafOnTree{0.345f, 2.05f, 2.05f};
// Over the 0.65 s of the fall this comes to 3.25 along x and 1.625 down.
constexpr engine::Vec3 kLeafDrift{5, -2.5f, 0};  ///< Units a second while it falls.

bool AtTrial() {
    return OdinQuest::Stage() == kTrialStage;
}

}  // namespace

void HideTaskOdinLevel1::Bind(engine::Fields& field) {
    HideTaskOdinTrial::Bind(field);
    field("leaf", leaf);
    field("stlNormal", stlNormal);
    field("stlBroken", stlBroken);
    field("leafShadow", leafShadow);
    field("hideSnows", hideSnows);
    field("bombAudio", bombAudio);
    field.State("theSnowCover", theSnowCover);
    field.State("leafOnTree", leafOnTree);
    field.State("canShoot", canShoot);
    field.State("leafStartMove", leafStartMove);
}

void HideTaskOdinLevel1::OnFrame() {
    if (leafStartMove) leaf->Translate(kLeafDrift * engine::Time::Delta());
}

void HideTaskOdinLevel1::SetLeafDown() {
    // The exchange clears the flag and gives its old value, so only the first hit starts a fall; a
    // second would set a second timer.
    if (!std::exchange(leafOnTree, false)) return;
    leafStartMove = true;
    After(kLeafFallSeconds, [this] { EndLeafDown(); });
}

void HideTaskOdinLevel1::EndLeafDown() {
    leafStartMove = false;
    leaf->SetActive(false);
    // The snow is looked at when the leaf lands, not when it is hit, so a pile cleaned during the
    // fall still counts. Over snow the leaf is lost, and canShoot stays false until InitDoingState
    // hangs it up again.
    if (theSnowCover) return;
    canShoot = true;
    leafShadow->SetActive(true);
}

void HideTaskOdinLevel1::CheckShootIfBroken() {
    if (!canShoot) return;
    SoundUtil::Play(bombAudio);
    // Clears canShoot, so a further arrow at the broken statue stops at the check above.
    InitDoneState();
    TurnGreen();
    OdinQuest::Raise(kTrialStage + 1);
}

void HideTaskOdinLevel1::InitDoingState() {
    leaf->SetLocalPosition(kLeafOnTree);
    leaf->SetActive(true);
    leafStartMove = canShoot = false;
    theSnowCover = leafOnTree = true;
    stlNormal->SetActive(true);
    stlBroken->SetActive(false);
    leafShadow->SetActive(false);
    for (const auto& pile : hideSnows) pile->Get<HideTaskOdinLevel1CleanSnowEnity>()->Reset();
}

void HideTaskOdinLevel1::InitDoneState() {
    stlNormal->SetActive(false);
    stlBroken->SetActive(true);
    leaf->SetActive(false);
    leafOnTree = canShoot = false;
}

void HideTaskOdinLevel1CleanSnowEnity::Bind(engine::Fields& field) {
    field("targetSnow", targetSnow);
    field("buttons", buttons);
    field("needHighTool", needHighTool);
    field.Optional("level1", level1);
}

void HideTaskOdinLevel1CleanSnowEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && AtTrial()) buttons->SetActive(true);
}

void HideTaskOdinLevel1CleanSnowEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void HideTaskOdinLevel1CleanSnowEnity::CleanSnow() {
    if (!AtTrial()) return;
    const HandWork& work = needHighTool ? HandWork::kPole : HandWork::kBareHands;
    if (!work.CheckTool() || !work.CheckStamina()) return;
    work.Pay();
    work.Begin();
    buttons->SetActive(false);
    After(kCleanSeconds, [this] { EndCleanSnow(); });
}

void HideTaskOdinLevel1CleanSnowEnity::EndCleanSnow() {
    HandWork::End();
    targetSnow->SetActive(false);
    if (level1) level1->TheRightSnowClean();
    // The pile switches itself off as well as its snow, which is why Reset() must switch the owner
    // on again.
    Owner().SetActive(false);
}

void HideTaskOdinLevel1CleanSnowEnity::Reset() {
    Owner().SetActive(true);
    targetSnow->SetActive(true);
    buttons->SetActive(false);
}

void HideTaskOdinLevel1Target::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("level1", level1);
}

void HideTaskOdinLevel1Target::BeDie(DieType dieType) {
    if (dieType == DieType::Bow && AtTrial()) Hit(*level1);
}

void HideTaskOdinLevel1ShuangtoulongEnity::Bind(engine::Fields& field) {
    field("level1", level1);
}

void HideTaskOdinLevel1ShuangtoulongEnity::OnTriggerEnter(engine::Collider& other) {
    if (level1->CanShoot()) return;
    const std::string_view tag = other.Tag();
    if (tag != Tags::ThrowStone && tag != Tags::ThrowZuzi && tag != Tags::ThrowArrow) return;
    // The collider may sit on a child of the thrown object, so the Projectile is looked for up the
    // parents.
    if (const auto thrown = other.Owner().GetInParents<Projectile>()) thrown->MustBeBroken();
}
