/*
 * Runs a field of holes where hooks must fill all the right holes and none of the wrong ones.
 * Pressing a hole's button moves one hook between bag and hole, adjusts the level's hidden quest
 * count and asks the field to check for the solution. That count holds only how many hooks are
 * laid, not where, so LazyLoadDugou deals them out afresh. A solved field raises the stage and
 * fades in a picture.
 */
#include "quests/nightmare/SaintTianxie.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/PlaceManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr int kHookStage = 11;
constexpr int kPassedStage = 12;
constexpr float kSetUpSeconds = 1.5f;
constexpr float kFadeSeconds = 1;

}  // namespace

// A hole

void SaintTianxieDugouEnity::Bind(engine::Fields& field) {
    field("dugou", dugou);
    field("button", button);
    field.State("dugouShow", dugouShow);
}

void SaintTianxieDugouEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && SaintSeiya::Current() == kHookStage) button->SetActive(true);
}

void SaintTianxieDugouEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) button->SetActive(false);
}

void SaintTianxieDugouEnity::SetDugouStatus(SaintTianxieTask* task, bool show) {
    tianxieTask = task;
    dugouShow = show;
    CheckStatus();
}

void SaintTianxieDugouEnity::CheckStatus() {
    dugou->SetActive(dugouShow);
}

void SaintTianxieDugouEnity::PutTheDugou() {
    // No task means the field is still waiting to be set up: a press now would change the count
    // that LazyLoadDugou is about to deal out.
    if (!tianxieTask) return;
    HandWupingManager& bag = *HandWupingManager::instance;
    int change = 0;
    if (dugouShow) {
        // True means there is no room, so the hook stays in its hole and the count is untouched.
        if (bag.CheckPagIsEnough(1)) return LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
        bag.AddHandThing(Wuping::XieziDugou, 1);
        LookDetailNewManager::instance->GetOneWuping(Wuping::XieziDugou, 1);
        change = -1;
    } else {
        if (bag.GetHandThingNum(Wuping::XieziDugou) < 1)
            return LookTextManager::instance->ShowLookText(LangKey::SaintTianchengNeedRightThing);
        bag.RemoveHandThing(Wuping::XieziDugou, 1);
        LookDetailNewManager::instance->CostWuping({{Wuping::XieziDugou, 1}});
        change = 1;
    }
    PlaceManager& place = *PlaceManager::instance;
    place.SetHiddenQuestCount(place.HiddenQuestCount() + change);
    dugouShow = !dugouShow;
    CheckStatus();
    // To switch the hole back the player must step out of the trigger and in again.
    button->SetActive(false);
    survivor::Sounds().PlayCaijiAudioNoLoop();
    // Comes last because the check reads dugouShow, which must already be flipped.
    tianxieTask->CheckTaskIfFinish();
}

// The field

void SaintTianxieTask::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("wrongHoles", wrongHoles);
    field("rightHoles", rightHoles);
    field("tuRender", tuRender);
    field.State("startShowTu", startShowTu);
    field.State("showTuTime", showTuTime);
}

void SaintTianxieTask::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == PlaceParam::kPresent);
    // Until the holes are laid again none of them answers.
    for (const auto& hole : wrongHoles) hole->SetDugouStatus(nullptr, hole->dugouShow);
    for (const auto& hole : rightHoles) hole->SetDugouStatus(nullptr, hole->dugouShow);
    // A second BeShow within 1.5 s would otherwise leave two set-ups pending.
    Stop(lazyLoad);
    lazyLoad = After(kSetUpSeconds, [this] { LazyLoadDugou(); });
}

void SaintTianxieTask::LazyLoadDugou() {
    const bool passed = SaintSeiya::Current() >= kPassedStage;
    int hooks = PlaceManager::instance->HiddenQuestCount();
    // Wrong holes are filled first: with four of them and a count of 6, all four get a hook and
    // two go to the right holes. Once the stage is passed the count is ignored, and the right
    // holes show filled and the wrong ones empty.
    for (const auto& hole : wrongHoles) hole->SetDugouStatus(this, !passed && hooks-- > 0);
    for (const auto& hole : rightHoles) hole->SetDugouStatus(this, passed || hooks-- > 0);
    startShowTu = false;
    tuRender->color.a = 1;
    tuRender->SetEnabled(passed);
}

void SaintTianxieTask::CheckTaskIfFinish() {
    const bool wrongFilled = std::ranges::any_of(wrongHoles, [](const auto& hole) { return hole->dugouShow; });
    const bool rightEmpty = std::ranges::any_of(rightHoles, [](const auto& hole) { return !hole->dugouShow; });
    // One misplaced hook or one empty right hole is enough to leave the field unsolved.
    if (wrongFilled || rightEmpty) return;
    // Starts clear; OnFrame adds one per second to the alpha, so the picture is full after the 1 s
    // in showTuTime.
    tuRender->color = {1, 1, 1, 0};
    tuRender->SetEnabled(true);
    startShowTu = true;
    showTuTime = kFadeSeconds;
    LookTextManager::instance->ShowLookText(LangKey::SaintTianxieFinish);
    SaintSeiya::RaiseTo(kPassedStage);
}

void SaintTianxieTask::OnFrame() {
    if (!startShowTu) return;
    const float step = engine::Time::Delta();
    showTuTime -= step;
    tuRender->color = {1, 1, 1, tuRender->color.a + step};
    if (showTuTime > 0) return;
    tuRender->color = {1, 1, 1, 1};
    startShowTu = false;
}
