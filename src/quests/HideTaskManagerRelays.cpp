/*
 * Passes events of the world on to the quest objects that have registered with the manager. Until
 * its object has registered, a relay does nothing or answers false. Most relays also stay idle in
 * a second player's game, while the grave, the flute tree and the hidden notes are asked in either
 * game. The two stone relays do more: once a circle accepts its stones, they store a new stage of
 * GaoshanStones and then have the circle redraw itself.
 */
#include <algorithm>

#include "core/OnlineConstants.h"
#include "quests/HideTaskManager.h"
#include "quests/QuestRoles.h"
#include "world_objects/fire/FireWupi.h"
#include "world_objects/gourds/BaseHuluWupi.h"

namespace {

constexpr float kSignStoneReach = 0.3f;
constexpr int kSignStoneCount = 4, kSpringFull = 2;
constexpr size_t kTriangleStoneCount = 2;
constexpr int kPentagonStoneLaid = 3, kTriangleStonesLaid = 11;

/// The object has registered, and this is the game that plays the quests.
template <class T>
bool Listens(engine::Ref<T> object) {
    return object && !OnlineConstants::IsSecondPlayer();
}

}  // namespace

namespace quests {

void HideTaskManager::CheckTheWaterSignStatus() {
    if (!Listens(waterSignPoint)) return;

    int covered = 0;
    for (const auto& point : waterSignPoint->fourPoints) {
        const auto found = std::ranges::find_if(waterSignStones, [&](const auto& entry) {
            return entry.second && engine::Distance(entry.second->Position(), point->Position()) < kSignStoneReach;
        });
        if (found == waterSignStones.end()) continue;
        // A stone is told again on each check while it lies on a point, so SetSignEnable must bear
        // being repeated.
        found->second->SetSignEnable();
        ++covered;
    }
    // From stage 2 on the spring counts as full, so shifting the stones about later does not
    // finish it a second time.
    if (covered >= kSignStoneCount && GetTaskEnd(HideTask::SecretWater) < kSpringFull) waterSignPoint->FinishTheTask();
}

void HideTaskManager::CheckGaoshanStonePut1() {
    if (gaoshanWujiaoStone) CheckStones(gaoshanWujiaoxin, {gaoshanWujiaoStone}, kPentagonStoneLaid);
}

void HideTaskManager::CheckGaoshanStonePut2() {
    // Needs exactly two stones; with one or three in the list the circle is not asked at all.
    if (sanjiaoStones.size() == kTriangleStoneCount) CheckStones(gaoshanSanjiaoxin, sanjiaoStones, kTriangleStonesLaid);
}

void HideTaskManager::CheckStones(engine::Ref<QuestStoneCircle> circle,
                                  const std::vector<engine::Ref<engine::Object>>& stones, int end) {
    if (!Listens(circle) || !circle->CheckStonePutPoint(stones)) return;
    // The stage goes in first, because CheckThingsShow picks the pieces by the stage.
    SetTaskToEnd(HideTask::GaoshanStones, end);
    circle->CheckThingsShow();
}

void HideTaskManager::CheckOnlyPutThing1() {
    if (Listens(gaoshanWujiaoxin)) gaoshanWujiaoxin->CheckThingsShow();
}

void HideTaskManager::CheckOnlyPutThing2() {
    if (Listens(gaoshanSanjiaoxin)) gaoshanSanjiaoxin->CheckThingsShow();
}

void HideTaskManager::CheckGaoshanFirePut1(engine::Ref<FireWupi> fire) {
    if (Listens(gaoshanWujiaoxin)) gaoshanWujiaoxin->CheckFirePutPoint(fire->Position());
}

void HideTaskManager::CheckGaoshanFirePut2(engine::Ref<FireWupi> fire) {
    if (Listens(gaoshanSanjiaoxin)) gaoshanSanjiaoxin->CheckFirePutPoint(fire->Position());
}

void HideTaskManager::SetBigTurtleFirstCome() {
    if (Listens(gaoshanBigTurtle)) gaoshanBigTurtle->FirstCome();
}

bool HideTaskManager::CheckCanFishBaoshi(engine::Vec3 point) const {
    return Listens(sevenBaoshi) && sevenBaoshi->CheckCanFishBaoshi(point);
}

void HideTaskManager::FishOutBaoshi(int end) {
    if (Listens(sevenBaoshi)) sevenBaoshi->GetTheBaoshi(end);
}

void HideTaskManager::HuluTryDoing() {
    if (Listens(lastHulu)) lastHulu->TryDoing();
}

void HideTaskManager::CheckGetWaterBesideFenmu(engine::Vec3 point) {
    if (oldmanFenmu) oldmanFenmu->CheckFengmuGetWater(point);
}

void HideTaskManager::CheckChibaNeedDown(engine::Vec3 point) {
    if (chibaTree) chibaTree->CheckChibaDownFloor(point);
}

void HideTaskManager::CheckMusicCome(engine::Vec3 point) {
    for (const auto& sign : musicWups) {
        // The first note that is revealed ends the search, so the signs after it are not asked.
        if (sign && sign->CheckSign(point)) return;
    }
}

}  // namespace quests
