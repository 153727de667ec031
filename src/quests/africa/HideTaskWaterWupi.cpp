/*
 * Switches the pool between its dry and full objects and plays the rise of the water. A pool
 * already Filled on load goes straight to its final look, while FinishTheTask starts the rise that
 * OnFrame carries on. The second player's pool runs no check of its own: it asks the host and
 * fills through SetWaterComeOnlineForPlayer2.
 */
#include "quests/africa/HideTaskWaterWupi.h"

#include "catalogue/BuildUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/scene/Time.h"
#include "level/MapManager.h"
#include "level/PlaceConstants.h"
#include "online/OnlineOtherManager.h"
#include "quests/HideTaskManager.h"
#include "quests/africa/SecretWater.h"
#include "quests/africa/WaterScaler.h"

namespace {

constexpr float kFirstLook = 1.5f;
constexpr float kScalerLinger = 0.2f;
constexpr float kRisePerSecond = 0.1f;
constexpr float kPondKind = 5;  ///< Its marker is the one that ponds have.
constexpr std::string_view kAskTheHost = "GetHideTaskEnd";

}  // namespace

void HideTaskWaterWupi::Bind(engine::Fields& field) {
    QuestSpring::Bind(field);
    field("fourPoints", fourPoints);
    field("fullWaterObj", fullWaterObj);
    field("emptyWaterObj", emptyWaterObj);
    field("waterMesh", waterMesh);
    field.State("comeWater", comeWater);
    field.State("comeWaterTime", comeWaterTime);
}

void HideTaskWaterWupi::OnStart() {
    quests::HideTaskManager::instance->waterSignPoint = this;
    if (OnlineConstants::IsSecondPlayer())
        return OnlineOtherManager::instance->Player2ToMainCommandToServer(kAskTheHost);
    Start(CheckSignStoneStatus());
}

engine::Sequence HideTaskWaterWupi::CheckSignStoneStatus() {
    co_await engine::Seconds(kFirstLook);
    const bool full = SecretWater::Current() >= SecretWater::Filled;
    if (full) {
        AddMapMarker();
        Start(LazyHideWaterScaler());
    }
    // The look is set before the check is asked for, so a pool that the check fills is not
    // switched back to dry by this line.
    ShowFull(full);
    HideTaskManager::instance->CheckTheWaterSignStatus();
}

engine::Sequence HideTaskWaterWupi::LazyHideWaterScaler() {
    // The short wait gives the scaler some frames to write its alpha to the surface; once
    // disabled, it leaves that alpha in place.
    co_await engine::Seconds(kScalerLinger);
    waterMesh->SetEnabled(false);
}

void HideTaskWaterWupi::FinishTheTask() {
    comeWater = true;
    // Cleared before the full water is shown, so that the rise starts from clear.
    waterMesh->transparency = 0;
    ShowFull(true);
    HideTaskManager::instance->SetTaskToEnd(HideTask::SecretWater, SecretWater::Filled);
    AddMapMarker();
    // The host answers every partner with his stage, and so the partner's pool fills too.
    if (OnlineConstants::IsHost()) OnlineOtherManager::instance->Player2ToMainCommandToServer(kAskTheHost);
}

void HideTaskWaterWupi::SetWaterComeOnlineForPlayer2() {
    AddMapMarker();
    ShowFull(true);
    Start(LazyHideWaterScaler());
}

void HideTaskWaterWupi::OnFrame() {
    if (!comeWater) return;
    comeWaterTime -= engine::Time::Delta();
    waterMesh->transparency += kRisePerSecond * engine::Time::Delta();
    if (comeWaterTime > 0) return;
    // Four seconds at 0.1 a second add up to 0.4, but the last frame can overshoot. The exact
    // value is set before disabling, because the scaler's OnDisable writes it to the surface once
    // more.
    waterMesh->transparency = kFullTransparency;
    waterMesh->SetEnabled(false);
    comeWater = false;
}

void HideTaskWaterWupi::ShowFull(bool full) {
    fullWaterObj->SetActive(full);
    emptyWaterObj->SetActive(!full);
}

void HideTaskWaterWupi::AddMapMarker() {
    const MapThing* marker = PlaceConstants::mapTag.Find(kPondKind);
    // Without a marker for this kind, or without a map manager, the pool simply gets no icon.
    if (marker && MapManager::instance)
        MapManager::instance->BuildNewItemShowIcon(nameTag, Position(), MapManager::kThing,
                                                   BuildUtil::GetMapSprite(*marker));
}
