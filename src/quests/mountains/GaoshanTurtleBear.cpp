/*
 * Runs the bear's den from the guarded turtles to their pick-up, with the stage as the shared
 * state. BeShow sets the place up through Init, which derives bear, turtles and pose from the
 * stage. At BearGone the trigger offers the yecai button; GiveYecai raises the stage to
 * TurtlesOut, and after a wait the pick-up button appears. PickTurtles then raises it to
 * ThreeCarried and starts the timed lines about names.
 */
#include "quests/mountains/GaoshanTurtleBear.h"

#include "animals/predators/TurtleBearAI.h"
#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/mountains/TurtleFindMother.h"

using namespace TurtleFindMother;

namespace {

constexpr Phrase kHiding{"它们躲起来了...", "它們躲起來了...", "They are hiding..."};
constexpr Phrase kOneMissing{"少了一只小乌龟", "少了一隻小烏龜", "One of the little turtles is missing"};
constexpr Phrase kNameThem{"给这些小家伙起个名字吧", "給這些小傢伙起個名字吧", "Name these little guys"};
constexpr Phrase kTheirNames{"莱昂,拉斐,多尼...", "萊昂,拉斐,多尼...", "Leo,Raph,Don..."};
constexpr Phrase kTheMissingOne{"丢了的那只..麦奇..", "丟了的那隻..麥奇..", "The missing one..Mike.."};

}  // namespace

void GaoshanTurtleBear::Bind(engine::Fields& field) {
    TurtleGroupButtons::Bind(field);
    field("bearAI", bearAI);
    field("bearPoint", bearPoint);
    field("turtles", turtles);
    field("yecaiObject", yecaiObject);
    field("yecaiBtn", yecaiBtn);
    field("pickUpBtn", pickUpBtn);
}

void GaoshanTurtleBear::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    const bool shown = status == PlaceParam::kPresent && PlaysHere();
    isShow = shown;
    Owner().SetActive(shown);
    if (!shown) return;
    // The bear learns which place it belongs to before Init may set it going.
    bearAI->SetHomeTag(nameTag, wpType);
    Init();
}

void GaoshanTurtleBear::Init() {
    const int stage = Current();
    // Up to and including BearOnGuard the bear is put back at bearPoint each time the place is
    // shown; at later stages it is switched off.
    if (stage <= BearOnGuard) {
        bearAI->Owner().SetActive(true);
        bearAI->BeActive(bearPoint->Position());
    } else {
        bearAI->Owner().SetActive(false);
    }
    // The bundle has been taken from here on, so the turtles vanish and the return skips their
    // pose.
    if (stage >= ThreeCarried) {
        for (const auto& turtle : turtles) turtle->SetActive(false);
        return;
    }
    for (const auto& turtle : turtles) turtle->SetActive(true);
    // Only TurtlesOut itself has them out; at BearGone and before they show in hiding, also when
    // the place is shown again.
    SetTurtlesOut(stage == TurtlesOut);
}

void GaoshanTurtleBear::SetTurtlesOut(bool out) {
    for (const auto& turtle : turtles) turtle->Get<engine::Animator>()->SetBool("DoIdle", out);
}

void GaoshanTurtleBear::BeHidden() {
    // A bear that chases the player follows him out of sight, and its turtles wait for it.
    if (Current() <= BearGone && bearAI->IsAware()) return;
    isShow = false;
    BaseWupi::BeHidden();
}

void GaoshanTurtleBear::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // GiveYecai raises the stage before its wait, so a player who walks back in gets this button
    // without waiting for CanPickTurtle.
    if (Current() == TurtlesOut) ShowButton(pickUpBtn);
    if (Current() == BearGone) ShowButton(yecaiBtn);
}

void GaoshanTurtleBear::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    pickUpBtn->SetActive(false);
    yecaiBtn->SetActive(false);
}

void GaoshanTurtleBear::ShowButton(engine::Ref<engine::Object> button) {
    ShowButtons(true);
    button->SetActive(true);
}

void GaoshanTurtleBear::GiveYecai() {
    if (Current() != BearGone) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    // Without a yecai the player just gets the line; the stage stays at BearGone and he can try
    // again.
    if (!hand.CheckIfHandLoseCailiao(Wuping::Yecai, 1)) return Say(kHiding);
    hand.RemoveHandThing(Wuping::Yecai, 1);
    LookDetailNewManager::instance->CostWuping({{Wuping::Yecai, 1}});
    yecaiObject->SetActive(true);
    SetTurtlesOut(true);
    yecaiBtn->SetActive(false);
    RaiseTo(TurtlesOut);
    Start(CanPickTurtle());
}

engine::Sequence GaoshanTurtleBear::CanPickTurtle() {
    co_await engine::Seconds(kPickAfter);
    ShowButton(pickUpBtn);
}

void GaoshanTurtleBear::PickTurtles() {
    HandWupingManager& hand = *HandWupingManager::instance;
    // True here means that the bag has no room for one more thing. Leaving before any change keeps
    // the turtles and their button for a later try.
    if (hand.CheckPagIsEnough(1)) return LookImageManager::instance->ShowLookImage(ImageMsg::PackageFull);
    for (const auto& turtle : turtles) turtle->SetActive(false);
    pickUpBtn->SetActive(false);
    hand.AddHandThing(Wuping::Turtles3, 1);
    LookDetailNewManager::instance->GetOneWuping(Wuping::Turtles3, 1);
    RaiseTo(ThreeCarried);
    Start(GiveTurtleNames());
    Tell(kOneMissing, 3);
}

// Runs beside the first line from PickTurtles. Its own lines come 5, 7.5 and 11 seconds after the
// pick-up, since the waits of 5, 2.5 and 3.5 seconds add up.
engine::Sequence GaoshanTurtleBear::GiveTurtleNames() {
    co_await engine::Seconds(5);
    // The language is chosen once, for all three lines.
    const std::string names = LangUtil::Pick(kTheirNames), missing = LangUtil::Pick(kTheMissingOne);
    Tell(kNameThem, 2);
    co_await engine::Seconds(2.5f);
    LookTextManager::instance->ShowOtherText(names, 3);
    co_await engine::Seconds(3.5f);
    LookTextManager::instance->ShowOtherText(missing, 2);
}
