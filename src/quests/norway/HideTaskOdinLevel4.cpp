/*
 * Lets the player uncover crystals with bare hands and light the signs among them with a burning
 * torch. Each sign compares its doingNum with the Odin stage: below it the sign is lit, equal to
 * it the sign is next, above it the sign must wait. Lighting one raises the stage to the following
 * number, which hands on the turn. The plain crystals only lose their snow and leave the stage
 * alone.
 */
#include "quests/norway/HideTaskOdinLevel4.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "quests/norway/OdinQuest.h"
#include "world_objects/gathering/HandWork.h"

namespace {

constexpr int kFirstCrystal = 5;
constexpr engine::Color kLitSign{1, 1, 0, 0.5f};
constexpr engine::Color kLitBack{0.87f, 0.87f, 0.27f, 1};
constexpr engine::Color kUnlit{1, 1, 1, 1};

bool Shows(int status) {
    return status == PlaceParam::kPresent && !OnlineConstants::IsSecondPlayer();
}

bool TorchBurns() {
    return ToolManager::instance->toolHuoba->IfHuobaFire();
}

}  // namespace

void HideTaskOdinLevel4SignEnity::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("doingNum", doingNum);
    field("snowObj", snowObj);
    field("signRender", signRender);
    field("backShuijing", backShuijing);
    field.State("snowClean", snowClean);
    field.State("startChangeColor", startChangeColor);
    field.State("changeTime", changeTime);
}

void HideTaskOdinLevel4SignEnity::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    const bool shown = Shows(status) && OdinQuest::Stage() >= kFirstCrystal;
    Owner().SetActive(shown);
    if (!shown) return;
    // At stage 6 the sign numbered 5 is lit and bare, while one numbered 6 or 7 stands unlit under
    // snow again.
    const bool lit = doingNum < OdinQuest::Stage();
    SetLit(lit);
    snowClean = lit;
    snowObj->SetActive(!lit);
    startChangeColor = false;
    changeTime = kLightSeconds;
}

void HideTaskOdinLevel4SignEnity::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // A bare sign needs no button: walking in is the attempt to light it.
    if (snowClean) return TryToLight();
    if (doingNum >= OdinQuest::Stage()) ShowButtons(true);
}

void HideTaskOdinLevel4SignEnity::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    ShowButtons(false);
    // Leaving throws away the time gained, so the player must stay for the whole of kLightSeconds
    // in one go.
    changeTime = kLightSeconds;
    startChangeColor = false;
}

void HideTaskOdinLevel4SignEnity::CleanShuijingSnow() {
    ShowButtons(false);
    // Snow may be cleared from a sign whose turn has not come; only the lighting keeps to the
    // order.
    if (snowClean || doingNum < OdinQuest::Stage()) return;
    HandWork::kBareHands.Begin();
    After(kCleanSeconds, [this] { EndCleanShuijingSnow(); });
}

void HideTaskOdinLevel4SignEnity::EndCleanShuijingSnow() {
    HandWork::End();
    snowClean = true;
    snowObj->SetActive(false);
    // The player may be standing here already, and then no new enter event would come to start the
    // lighting.
    TryToLight();
}

void HideTaskOdinLevel4SignEnity::TryToLight() {
    if (doingNum == OdinQuest::Stage() && TorchBurns()) startChangeColor = true;
}

void HideTaskOdinLevel4SignEnity::OnFrame() {
    if (!startChangeColor) return;
    changeTime -= engine::Time::Delta();
    if (changeTime > 0) return;
    // Cleared first, so the countdown ends once; with doingNum 5 the stage becomes 6 and the sign
    // numbered 6 is next.
    startChangeColor = false;
    SetLit(true);
    OdinQuest::Raise(doingNum + 1);
}

void HideTaskOdinLevel4SignEnity::SetLit(bool lit) {
    signRender->color = lit ? kLitSign : kUnlit;
    backShuijing->color = lit ? kLitBack : kUnlit;
}

void HideTaskOdinLevel4NormalShuijing::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("snowObj", snowObj);
    field.State("snowClean", snowClean);
}

void HideTaskOdinLevel4NormalShuijing::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(Shows(status));
    // Nothing remembers a cleaned plain crystal: each showing buries it again.
    snowClean = false;
    snowObj->SetActive(true);
}

void HideTaskOdinLevel4NormalShuijing::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && !snowClean) ShowButtons(true);
}

void HideTaskOdinLevel4NormalShuijing::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void HideTaskOdinLevel4NormalShuijing::CleanNormalShuijingSnow() {
    ShowButtons(false);
    if (snowClean) return;
    HandWork::kBareHands.Begin();
    After(kCleanSeconds, [this] { EndCleanShuijingSnow(); });
}

void HideTaskOdinLevel4NormalShuijing::EndCleanShuijingSnow() {
    HandWork::End();
    snowClean = true;
    snowObj->SetActive(false);
}
