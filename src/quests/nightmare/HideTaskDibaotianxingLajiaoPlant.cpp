/*
 * Carries the ground-quake line from the bare plant to the blast at the tree. The stage decides
 * what the plant shows and accepts, while status2Time and isFire hold what is under way. Watering
 * raises StoneBroken to Watered, and the countdown raises that to PepperRipe. The fire raises no
 * stage: it ends in a blast, a walker and a hidden plant. The walker waits, walks to its target
 * and blasts there, and the tree takes the line on from PepperRipe.
 */
#include "quests/nightmare/HideTaskDibaotianxingLajiaoPlant.h"

#include <algorithm>

#include "core/PrefabUtil.h"
#include "core/Tags.h"
#include "engine/Math.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Rules.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "quests/nightmare/DibaoTianxing.h"

namespace {

using namespace DibaoTianxing;

// The first kind found in the bag is poured, so dirty water is used up before clean water.
constexpr Wuping kWateringOrder[] = {Wuping::ShupiBoxWithDirtyWater, Wuping::BambooBoxWithDirtyWater,
                                     Wuping::ShupiBoxWithWater, Wuping::BambooBoxWithWater};
constexpr float kGrowingSeconds = 30;
/// What is left of the growing when the plant is shown again while it grows: the countdown is not saved.
constexpr float kGrowingAgainSeconds = 15;
constexpr float kWateringSeconds = 2;
constexpr float kBurningSeconds = 5;
constexpr float kWaitingSeconds = 3, kFuseSeconds = 2;
constexpr float kWalkingSpeed = 1.5f;
constexpr float kArrived = 0.1f;
constexpr std::string_view kWalker = "Prefab/HideTask/DibaoTianxing/DibaoTianxingLajiaoPlayer";

}  // namespace

void HideTaskDibaotianxingLajiaoPlant::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("lajiaoTop", lajiaoTop);
    field("fireObj", fireObj);
    field("stageButtons", stageButtons);
    field.State("status2Time", status2Time);
    field.State("isFire", isFire);
}

void HideTaskDibaotianxingLajiaoPlant::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    // Its buttons are never mirrored with it.
    stageButtons->SetScale({scale < 0 ? -1.f : 1.f, 1, 1});
    const int stage = Current();
    isFire = false;
    fireObj->SetActive(false);
    ShowStageButtons(false);
    lajiaoTop->SetActive(stage == PepperRipe);
    // A countdown still running is kept; one at 0 would leave the plant at Watered for good, since
    // OnFrame skips an idle countdown.
    if (stage == Watered && status2Time <= 0) status2Time = kGrowingAgainSeconds;
    // Before the stone breaks the plant is active too, but neither water nor fire has an effect at
    // that stage.
    Owner().SetActive(stage <= PepperRipe);
}

void HideTaskDibaotianxingLajiaoPlant::OnFrame() {
    if (status2Time <= 0 || !CountDown(status2Time)) return;
    status2Time = 0;
    // The stage may have moved on during the countdown, and raising it to PepperRipe is right from
    // Watered alone.
    if (Current() != Watered) return;
    RaiseTo(PepperRipe);
    lajiaoTop->SetActive(true);
}

void HideTaskDibaotianxingLajiaoPlant::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const int stage = Current();
    if (stage == StoneBroken) return ShowStageButtons(true);
    // The torch is looked at on entry, so a player who lights it while standing here has to walk
    // in again.
    if (stage != PepperRipe || isFire || WeatherManager::instance->IsRaining() ||
        !ToolManager::instance->toolHuoba->IfHuobaFire()) {
        return;
    }
    // Set before the delay, so that walking in again during the 5 s does not schedule a second
    // blast and a second walker.
    isFire = true;
    fireObj->SetActive(true);
    After(kBurningSeconds, [this] { EndFire(); });
}

void HideTaskDibaotianxingLajiaoPlant::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowStageButtons(false);
}

void HideTaskDibaotianxingLajiaoPlant::GiveTheWater() {
    if (Current() != StoneBroken) return;
    HandWupingManager& bag = *HandWupingManager::instance;
    const auto held = std::ranges::find_if(kWateringOrder, [&](Wuping kind) { return bag.GetHandThingNum(kind) > 0; });
    if (held == std::end(kWateringOrder)) return LookTextManager::instance->ShowLookText(LangKey::GiveWaterNeedWater);
    bag.RemoveHandThing(*held, 1);
    LookDetailNewManager::instance->CostWuping({{*held, 1}});
    PeoplePlayer::instance->ToPlantWaterByBox(*held);
    ShowStageButtons(false);
    // Raised at once, not after the pouring: a second press then fails the stage check above and
    // costs no second box.
    RaiseTo(Watered);
    // The 30 s run from the start of the pouring, so 28 s are left when the player's 2 s of
    // watering end.
    status2Time = kGrowingSeconds;
    After(kWateringSeconds, [this] { EndGiveLajiaoWater(); });
}

void HideTaskDibaotianxingLajiaoPlant::EndGiveLajiaoWater() {
    PeoplePlayer::instance->EndPlantWaterByBox();
}

// The stage stays at PepperRipe, which the tree needs to answer the walker's blast. If the plant
// is shown again before the tree falls, BeShow brings it back ripe and unlit, and it can be burnt
// anew.
void HideTaskDibaotianxingLajiaoPlant::EndFire() {
    BigBlastAt(Position());
    PrefabUtil::ProducePrefab(kWalker)->SetPosition(Position());
    Owner().SetActive(false);
}

void HideTaskDibaotianxingLajiaoPlayer::Bind(engine::Fields& field) {
    field("targetVect", targetVect);
    field.State("startMove", startMove);
    field.State("endMove", endMove);
}

void HideTaskDibaotianxingLajiaoPlayer::OnStart() {
    StartMoveNow();
}

void HideTaskDibaotianxingLajiaoPlayer::StartMoveNow() {
    After(kWaitingSeconds, [this] { startMove = true; });
}

void HideTaskDibaotianxingLajiaoPlayer::OnFrame() {
    // Idle during the first 3 s and again while the fuse runs.
    if (!startMove || endMove) return;
    const engine::Vec3 at = Owner().Position();
    // Snapping to the target within 0.1 makes the final blast go off exactly there. Setting
    // endMove stops later frames from scheduling further blasts.
    if (engine::Distance(at, targetVect) < kArrived) {
        Owner().SetPosition(targetVect);
        endMove = true;
        After(kFuseSeconds, [this] { StartBrokenNow(); });
        return;
    }
    // At 1.5 units a second, a target 15 units away takes about 10 s.
    Owner().SetPosition(engine::MoveTowards(at, targetVect, kWalkingSpeed * engine::Time::Delta()));
}

void HideTaskDibaotianxingLajiaoPlayer::StartBrokenNow() {
    BigBlastAt(Owner().Position());
    Owner().Destroy();
}

void HideTaskDibaotianxingLajiaoPlant::ShowStageButtons(bool shown) {
    stageButtons->SetActive(shown);
}
