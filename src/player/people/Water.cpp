/*
 * Moves the survivor between land, wading, swimming and a boat. Crossing the edge of a water area
 * is noted first, then EnterWater or OutWater settles the look, speed, button and boat, and
 * DecideSwim switches swimming on or off by depth. The avatar takes no part in the crossings, but
 * shares the swimming poses.
 */
#include "core/Anim.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "online/PlayerMessages.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/building/BoatWupi.h"

void PeoplePlayer::CrossesWaterArea(engine::ObjectId area, bool entering, bool openSea, WaterKind kind) {
    if (avatar.IsOn()) return;
    // Noted on entering as well, though the answer matters only on leaving: areas may overlap, and
    // one exit need not mean that he is out.
    const bool noneOfKindLeft = water.Note(area, entering, openSea);
    if (entering) {
        EnterWater(kind);
    } else if (noneOfKindLeft) {
        OutWater();
    }
}

void PeoplePlayer::EnterWater(WaterKind kind) {
    SetWading(true);
    if (const auto boat = water.Boat(); boat && !boat->boating) boat->StartMoveBoat();
    // Settled before ResetSpeed, so that the pace is worked out from his new state.
    DecideSwim();
    ResetSpeed();
    water.SetWaterType(kind);
    if (kind == WaterKind::Drinkable && HealthManager::instance->CanDrink()) waterBtn->SetActive(true);
    Announce(player_messages::IntoWater{true});
}

void PeoplePlayer::OutWater() {
    // Decided even if he is still in another area, since going from deep to shallow water ends the
    // swim but not the wading.
    DecideSwim();
    if (water.InAnyArea()) return;

    SetWading(false);
    ResetSpeed();
    waterBtn->SetActive(false);
    peopleSound->EndAudio();
    walking.SetFootsteps(false);
    if (water.IsAboard()) {
        if (const auto boat = water.GoAshore()) boat->EndMoveBoat();
    }
    Announce(player_messages::IntoWater{false});
}

void PeoplePlayer::DecideSwim() {
    // Aboard, depth does not matter. Otherwise it acts only on a change, so crossing further deep
    // areas does not start the swim again.
    if (water.IsAboard() || water.OutOfDepth() == water.IsSwimming()) return;
    water.OutOfDepth() ? ToSwim() : NotToSwim();
}

void PeoplePlayer::ToSwim() {
    if (hands.IsHuobaInHand()) HuobaEndTime();
    water.SetSwimming(true);
    // An avatar only drops the aiming pose; the camera, the tool in hand and the sounds belong to
    // the player's own survivor.
    if (avatar.IsOn()) {
        ToResetShoot();
        aim.Lower();
    } else {
        CancelAim();
        ToolManager::instance->Switch(HandThing::None);
        peopleSound->EndAudio();
    }
    for (const auto flag : {Anim::DoCai, Anim::DoSleep, Anim::DoSit, Anim::DoDrink}) anim->SetBool(flag, false);
    anim->SetBool(Anim::DoSwim, true);
    water.ShowWake(false);
    SetSwimLook(true);
    ActionTypeSubmitToServer(OnlineActionType::ToSwim);
}

void PeoplePlayer::NotToSwim() {
    water.SetSwimming(false);
    ToIdle();
    SetSwimLook(false);
    SetWading(water.IsWading());
    ActionTypeSubmitToServer(OnlineActionType::ToNotSwim);
}

void PeoplePlayer::LeaveTheBoat() {
    if (!water.IsAboard()) return;
    // Comes before OutWater, whose DecideSwim does nothing while he is aboard. If he is still in a
    // water area, OutWater stops after that decision and he stays in the water.
    water.GoAshore();
    SetWading(water.IsWading());
    OutWater();
    ThrowManager::instance->ShowWaterSlash(Position());
    ResetSpeed();
}

void PeoplePlayer::Boards(engine::Ref<BoatWupi> boat) {
    // Boarded first, then out of the swim whatever the depth; from here DecideSwim leaves him
    // alone until he goes ashore.
    water.Board(boat);
    NotToSwim();
    ResetSpeed();
}

void PeoplePlayer::ThrownOffBoat() {
    water.GoAshore();
    avatar.SetIntoWaterServerToNpc(water.IsWading());
    ResetSpeed();
}

void PeoplePlayer::SetWading(bool wading) {
    water.ShowWading(wading);
}

void PeoplePlayer::SetSwimLook(bool swimming) {
    water.ShowSwimming(swimming);
    ThrowManager::instance->ShowWaterSlash(Position());
}

void PeoplePlayer::BringBoatAlong() {
    constexpr engine::Vec3 kJustBehind{0, 0, 0.1f};
    water.BringBoatAlong(Position() + kJustBehind);
}
