/*
 * Lets the player carry the circles' stones only at the stages that want them, and reports each
 * laying. OnStart enters a stone with HideTaskManager; SureToPut lays it through the base class
 * first, so that CheckPut looks at its new place.
 */
#include "quests/mountains/HideTaskGaoshanFloorStone.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/GaoshanStones.h"

using namespace GaoshanStones;

namespace {

quests::HideTaskManager& Manager() {
    return *quests::HideTaskManager::instance;
}

}  // namespace

void GaoshanFloorStone::OnStart() {
    key = fmt::format("{}{}", KeyPrefix(), Owner().Id());
    Register();
}

void GaoshanFloorStone::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && PlaysHere() && IsWanted()) BaseFloorWupi::OnTriggerEnter(other);
}

void GaoshanFloorStone::SureToPut() {
    BaseFloorWupi::SureToPut();
    CheckPut();
}

void HideTaskGaoshanFloorStone1::Register() {
    // The slot keeps the first stone that starts; a later one does not replace it.
    if (!Manager().gaoshanWujiaoStone) Manager().gaoshanWujiaoStone = Owner();
}

bool HideTaskGaoshanFloorStone1::IsWanted() const {
    return Current() == FireBurnt;
}

void HideTaskGaoshanFloorStone1::CheckPut() {
    if (Current() == FireBurnt) HideTaskManager::instance->CheckGaoshanStonePut1();
}

void HideTaskGaoshanFloorStone2::Register() {
    auto& stones = Manager().sanjiaoStones;
    // A stone that is already listed is not added twice.
    if (std::ranges::find(stones, engine::Ref<engine::Object>(Owner())) == stones.end()) stones.push_back(Owner());
}

bool HideTaskGaoshanFloorStone2::IsWanted() const {
    // Unlike the pentagon's stone, these can be carried from the very start, up to and including
    // PentagonOpen.
    return Current() <= PentagonOpen;
}

void HideTaskGaoshanFloorStone2::StartPick() {
    if (IsWanted()) BaseFloorWupi::StartPick();
}

void HideTaskGaoshanFloorStone2::CheckPut() {
    // A stone laid before PentagonOpen asks for no check.
    if (Current() == PentagonOpen) HideTaskManager::instance->CheckGaoshanStonePut2();
}
