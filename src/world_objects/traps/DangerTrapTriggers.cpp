/*
 * Turns a predator's contact with the trap's two colliders into calls on the trap and the animal.
 * The jaws hand a predator to the DangerTrapWupi above them and start the capture cooldown; the
 * wider trigger reports entering and leaving to the animal itself. Colliders without a predator
 * are ignored.
 */
#include "world_objects/traps/DangerTrapTriggers.h"

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/render/SpriteRenderer.h"
#include "persistence/PrefsUtil.h"
#include "world_objects/placing/Predators.h"
#include "world_objects/traps/DangerTrapWupi.h"

namespace {

/// The animals' homes keep their predators in for this long after a capture.
constexpr int kCooldownAfterCapture = 8;

/// Online, only the game that drives a chasing animal may catch it.
bool IsOursToCatch(const BaseAI& animal) {
    if (!OnlineConstants::IsOnline()) return true;
    if (!animal.IsAware() || (animal.IsRaider() && OnlineConstants::IsSecondPlayer())) return false;
    const auto& status = animal.OnlineStatus();
    return !status || status->onlineControl == OnlineConstants::OnlineType;
}

}  // namespace

void DangerTrapEnity::OnTriggerEnter(engine::Collider& other) {
    const auto predator = Predators::Of(other);
    if (!predator || !IsOursToCatch(*predator)) return;
    const auto trap = Owner().GetInParents<DangerTrapWupi>();
    // CheckCanCatchAnimal() has to come first, because SetCatchingAnimal() replaces the held
    // animal and closes the trap at once. If either refuses, neither the animal nor the cooldown
    // is touched.
    if (!trap->CheckCanCatchAnimal() || !trap->SetCatchingAnimal(*predator)) return;
    predator->AnimalEnterTheDangerTrap(trap->animalTarget->Position());
    PrefsUtil::SetTrapAnimalCd(GameData::gameLevel, kCooldownAfterCapture);
}

void DangerTrapWarmingEnity::OnTriggerEnter(engine::Collider& other) {
    if (const auto predator = Predators::Of(other)) predator->EnterTrapWarning(Owner());
}

void DangerTrapWarmingEnity::OnTriggerExit(engine::Collider& other) {
    if (const auto predator = Predators::Of(other)) predator->LeaveTrapWarning(Owner());
}
