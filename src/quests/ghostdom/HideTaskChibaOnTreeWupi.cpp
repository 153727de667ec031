/*
 * Takes the flute from its branch to the ground and into the bag. CheckChibaDownFloor starts the
 * fall, OnFrame moves the flute, Landed swaps it for the one on the ground, and the trigger then
 * offers the button. startDown and chibaDown mark the fall and the rest after it and are not both
 * true at once. The quest stage stays FluteInTree until the pickup.
 */
#include "quests/ghostdom/HideTaskChibaOnTreeWupi.h"

#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskManager.h"
#include "quests/ghostdom/OldManAgain.h"
#include "world_objects/Yield.h"

using namespace OldManAgain;

namespace {

constexpr Phrase kTouchedTheFlute{"哈哈..它正好触碰到了笛子。", "哈哈..它正好觸碰到了笛子。",
                                  "Haha..it touched the flute."};
constexpr float kLanded = 0.5f;
constexpr float kSpeaksAfter = 2;

}  // namespace

void HideTaskChibaOnTreeWupi::Bind(engine::Fields& field) {
    QuestFluteTree::Bind(field);
    field("birdPoint", birdPoint);
    field("chibaoTreeObj", chibaoTreeObj);
    field("chibaFloorObj", chibaFloorObj);
}

void HideTaskChibaOnTreeWupi::OnBound() {
    // Kept before any fall, since the fall moves this very object and CheckWupingState must put it
    // back.
    hangsAt = chibaoTreeObj->LocalPosition();
}

void HideTaskChibaOnTreeWupi::OnCreate() {
    quests::HideTaskManager::instance->chibaTree = this;
}

void HideTaskChibaOnTreeWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status,
                                     bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    if (Owner().IsActive()) CheckWupingState();
}

void HideTaskChibaOnTreeWupi::CheckWupingState() {
    // A flute that had fallen before the tree was streamed out hangs in it again.
    chibaDown = startDown = false;
    chibaoTreeObj->SetLocalPosition(hangsAt);
    chibaoTreeObj->SetActive(Current() == FluteInTree);
    chibaFloorObj->SetActive(false);
    ShowButtons(false);
}

void HideTaskChibaOnTreeWupi::CheckChibaDownFloor(engine::Vec3 deadBird) {
    // A bird shot while the flute falls or lies on the ground changes nothing, so a fall can't
    // start twice.
    if (chibaDown || startDown || Current() != FluteInTree) return;
    if (engine::Distance(deadBird, birdPoint->Position()) > kPerchReach) return;
    startDown = true;
}

void HideTaskChibaOnTreeWupi::OnFrame() {
    if (!startDown) return;
    const engine::Vec3 floor = chibaFloorObj->Position();
    // The step is speed times frame time, 0.1 units for a frame of 0.02 seconds, and MoveTowards
    // does not pass the floor point.
    chibaoTreeObj->SetPosition(
        engine::MoveTowards(chibaoTreeObj->Position(), floor, kFallSpeed * engine::Time::Delta()));
    // Half a unit counts as landed; the swap to the floor object covers the rest.
    if (engine::Distance(chibaoTreeObj->Position(), floor) <= kLanded) Landed();
}

void HideTaskChibaOnTreeWupi::Landed() {
    chibaDown = true;
    startDown = false;
    chibaoTreeObj->SetActive(false);
    chibaFloorObj->SetActive(true);
    Start(SpeakChibaDownFloor());
}

engine::Sequence HideTaskChibaOnTreeWupi::SpeakChibaDownFloor() {
    co_await engine::Seconds(kSpeaksAfter);
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kTouchedTheFlute), kSpeaksAfter);
}

void HideTaskChibaOnTreeWupi::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && chibaDown && Current() == FluteInTree) ShowButtons(true);
}

void HideTaskChibaOnTreeWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void HideTaskChibaOnTreeWupi::GetChibaOnPackage() {
    ShowButtons(false);
    // With a full bag the flute stays on the ground and chibaDown stays set, so the next entry
    // offers it again.
    if (!Yield::CheckRoom(1) || Current() != FluteInTree) return;
    Yield::Give({{Wuping::Chiba, 1}});
    RaiseTo(FluteFound);
    chibaFloorObj->SetActive(false);
    chibaDown = false;
}
