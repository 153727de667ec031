/*
 * Drives a stone circle from its discovery to the fall of its barrier. OnEnable registers it and,
 * after a delay, sets its look from the stage. Stones and fires reach it as calls that compare
 * positions on the ground; a fire on the sign starts two timed sequences, the later of which
 * raises the stage and refreshes the look. The two derived circles supply only their stages, marks
 * and manager slot.
 */
#include "quests/mountains/HideTaskGaoshanStones.h"

#include <algorithm>

#include "core/Tags.h"
#include "engine/Math.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/GaoshanStones.h"
#include "quests/mountains/HideTaskStoneThing.h"

namespace {

using namespace GaoshanStones;

constexpr float kLookDelay = 1.5f, kFireFlaresAfter = 2, kFireBurnsOut = 7;

quests::HideTaskManager& Manager() {
    return *quests::HideTaskManager::instance;
}

/// Near enough on the ground; heights do not count.
bool IsNear(engine::Vec3 a, engine::Vec3 b, float reach) {
    // With both heights set to 0, a stone 3 above its mark and 0.2 to the side is 0.2 away, which
    // is within a reach of 0.3.
    return engine::Distance(engine::Vec3(a.x, 0, a.z), engine::Vec3(b.x, 0, b.z)) < reach;
}

}  // namespace

void GaoshanStoneCircle::Bind(engine::Fields& field) {
    QuestStoneCircle::Bind(field);
    field("barrObj", barrObj);
    field("stoneThings", stoneThings);
    field("fireSignObj", fireSignObj);
    field("bigFireObject", bigFireObject);
    field("fireTarget", fireTarget);
}

void GaoshanStoneCircle::OnEnable() {
    if (!PlaysHere()) return;
    Register();
    Start(LazyLoadShowThings());
}

engine::Sequence GaoshanStoneCircle::LazyLoadShowThings() {
    co_await engine::Seconds(kLookDelay);
    CheckThingsShow();
}

void GaoshanStoneCircle::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && PlaysHere() && Current() == Unfound)
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::GaoshanStones, Found);
}

void GaoshanStoneCircle::CheckThingsShow() {
    const int stage = Current();
    for (const auto& stone : stoneThings) stone->CheckIfShow(stage);
    const Steps steps = StepsOf();
    // The sign comes before the opening and stays after it: the pentagon at stage 9 shows its sign
    // (from 8) behind a standing barrier, which goes at 10.
    fireSignObj->SetActive(stage >= steps.sign);
    barrObj->SetActive(stage < steps.open);
}

bool GaoshanStoneCircle::CheckStonePutPoint(std::span<const engine::Ref<engine::Object>> stones) const {
    // Every mark needs a stone, so two stones on one mark do not make up for an empty one. Null
    // stones count as absent.
    return std::ranges::all_of(Marks(), [&](const auto& mark) {
        return std::ranges::any_of(stones, [&](const auto& stone) {
            return stone && IsNear(stone->Position(), mark->Position(), kStoneReach);
        });
    });
}

void GaoshanStoneCircle::CheckFirePutPoint(engine::Vec3 fire) {
    if (!IsNear(fire, fireTarget->Position(), kFireReach)) return;
    // Both sequences count from the same moment: the great fire appears after 2 seconds and goes
    // out after 7, so it burns for 5.
    Start(LazyLoadShowFireResultBefore());
    Start(LazyLoadShowFireResult());
}

engine::Sequence GaoshanStoneCircle::LazyLoadShowFireResultBefore() {
    co_await engine::Seconds(kFireFlaresAfter);
    bigFireObject->SetActive(true);
}

engine::Sequence GaoshanStoneCircle::LazyLoadShowFireResult() {
    co_await engine::Seconds(kFireBurnsOut);
    bigFireObject->SetActive(false);
    HideTaskManager::instance->SetTaskToEnd(HideTask::GaoshanStones, StepsOf().open);
    // Must follow the raised stage, because the barrier's state is read from it.
    CheckThingsShow();
}

void HideTaskGaoshanStones1::Bind(engine::Fields& field) {
    GaoshanStoneCircle::Bind(field);
    field("stoneTarget", stoneTarget);
}

GaoshanStoneCircle::Steps HideTaskGaoshanStones1::StepsOf() const {
    return {PentagonSign, PentagonOpen};
}

void HideTaskGaoshanStones1::Register() {
    // The circle enabled last takes the slot.
    Manager().gaoshanWujiaoxin = this;
}

void HideTaskGaoshanStones2::Bind(engine::Fields& field) {
    GaoshanStoneCircle::Bind(field);
    field("stoneTarget", stoneTarget);
}

GaoshanStoneCircle::Steps HideTaskGaoshanStones2::StepsOf() const {
    return {TriangleSign, TriangleOpen};
}

void HideTaskGaoshanStones2::Register() {
    Manager().gaoshanSanjiaoxin = this;
}
