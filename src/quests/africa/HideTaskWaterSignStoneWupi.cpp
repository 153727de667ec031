/*
 * Keeps the manager's register of sign stones in step with picking up and putting down, and asks
 * for a new check of the pool whenever a stone is put down or shown. Once the stage is Filled the
 * stones can no longer be picked up.
 */
#include "quests/africa/HideTaskWaterSignStoneWupi.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"
#include "quests/africa/SecretWater.h"

namespace {

constexpr float kCheckDelay = 1;

bool IsFixed() {
    return SecretWater::Current() >= SecretWater::Filled;
}

}  // namespace

void HideTaskWaterSignStoneWupi::Bind(engine::Fields& field) {
    QuestSignStone::Bind(field);
    field("signObj", signObj);
}

void HideTaskWaterSignStoneWupi::OnStart() {
    key = Owner().Id();
    Register();
}

void HideTaskWaterSignStoneWupi::Register() {
    // try_emplace leaves an existing entry alone, so OnStart and SureToPut can both call this.
    quests::HideTaskManager::instance->waterSignStones.try_emplace(key, this);
}

void HideTaskWaterSignStoneWupi::OnTriggerEnter(engine::Collider& other) {
    // Only the player's own entry is held back; other colliders still reach the base class.
    if (other.HasTag(Tags::Player) && (IsFixed() || OnlineConstants::IsSecondPlayer())) return;
    QuestSignStone::OnTriggerEnter(other);
}

void HideTaskWaterSignStoneWupi::StartPick() {
    if (IsFixed()) return;
    signObj->SetActive(false);
    // A carried stone must not stay in the register of stones on the ground.
    quests::HideTaskManager::instance->waterSignStones.erase(key);
    QuestSignStone::StartPick();
}

void HideTaskWaterSignStoneWupi::SureToPut() {
    // Registering comes first, so that the register already holds this stone when the check below
    // runs.
    Register();
    QuestSignStone::SureToPut();
    HideTaskManager::instance->CheckTheWaterSignStatus();
}

void HideTaskWaterSignStoneWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status,
                                        bool isFirstBuild) {
    QuestSignStone::BeShow(pos, scale, tag, status, isFirstBuild);
    if (status != PlaceParam::kPresent) return;
    signObj->SetActive(false);
    Start(WaitCheckStatus());
}

engine::Sequence HideTaskWaterSignStoneWupi::WaitCheckStatus() {
    co_await engine::Seconds(kCheckDelay);
    HideTaskManager::instance->CheckTheWaterSignStatus();
}

void HideTaskWaterSignStoneWupi::SetSignEnable() {
    if (!OnlineConstants::IsSecondPlayer()) signObj->SetActive(true);
}
