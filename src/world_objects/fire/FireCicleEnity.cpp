/*
 * Notes at which fire the player and the wife stand, as they come into or go out of the trigger.
 * The fire is looked up among the parents each time. EnterFireCircle does the same for a fire that
 * has just been lit, as whoever was already inside would not enter again. Whenever the player's
 * fire changes, the material icons are counted anew.
 */
#include "world_objects/fire/FireCicleEnity.h"

#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "player/PeoplePlayer.h"
#include "player/tools/ToolManager.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/fire/FireWupi.h"

namespace {

void SetPlayersFire(engine::Ref<FireWupi> fire) {
    PeoplePlayer::instance->Around().NearFire(fire);
    BuildManager::instance->ReCountCailiaoIconsByKnife();
}

}  // namespace

engine::Ref<FireWupi> FireCicleEnity::Fire() const {
    return Owner().GetInParents<FireWupi>();
}

void FireCicleEnity::OnTriggerEnter(engine::Collider& other) {
    const bool isPlayer = other.HasTag(Tags::Player);
    if (!isPlayer && !other.HasTag(Tags::PlayerSefra)) return;
    // While the player is on the way to cook, no new fire is taken, neither for the player nor for
    // the wife.
    if (!Fire()->CanCook() || FireWupi::IsGoingToCook(*PeoplePlayer::instance)) return;

    if (isPlayer) {
        SetPlayersFire(Fire());
    } else if (const auto wife = other.Get<SefraPlayer>()) {
        wife->lastFire = Fire();
    }
}

void FireCicleEnity::OnTriggerExit(engine::Collider& other) {
    // A player walking to a fire may cross other circles, and leaving one must not undo the
    // choice.
    if (PeoplePlayer::instance->Pending().Is(PendingAction::WalkToFire)) return;
    if (other.HasTag(Tags::Player)) {
        LetPlayerLeave();
    } else if (other.HasTag(Tags::PlayerSefra)) {
        SefraManager::instance->RemoveSefraLastFire(Fire()->Owner().Id());
    }
}

void FireCicleEnity::EnterFireCircle() {
    SetPlayersFire(Fire());
    SefraManager::instance->CheckSefraEnterFire(Position(), Fire());
}

void FireCicleEnity::LetPlayerLeave() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (!player.Around().LeavesFire(Fire())) return;
    BuildManager::instance->ReCountCailiaoIconsByKnife();

    // A firecracker is lit at a fire or with a torch in hand. With neither, the aim is cancelled
    // and the tool put away.
    const bool hasNothingToLightItAt =
        ToolManager::instance->toolId == HandThing::Firecracker && !player.InHands().IsHuobaInHand();
    if (hasNothingToLightItAt) {
        player.CancelAim();
        ToolManager::instance->Switch(HandThing::None);
    }
}
