/*
 * Turns the player's entering and leaving of two trigger areas into button offers: one records his
 * nearness on SefraPlayer and has it recheck its button, the other switches its own buttons
 * object.
 */
#include "animals/family/SefraTriggers.h"

#include "animals/family/SefraPlayer.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/PeoplePlayer.h"

void SefraFollowBrannocEnity::Bind(engine::Fields& field) {
    field("sefra", sefra);
}

void SefraFollowBrannocEnity::Notice(const engine::Collider& other, bool near) const {
    if (!other.HasTag(Tags::Player)) return;
    // Set before the check, so that the check can see the new value.
    sefra->brannocNear = near;
    sefra->CheckFollowBtnShow();
}

void SefraHungBabyEnity::Bind(engine::Fields& field) {
    field("buttons", buttons);
}

// Sleep is tested on entry alone, while leaving hides the buttons whether he sleeps or not.
void SefraHungBabyEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && !PeoplePlayer::instance->ifSleeping()) buttons->SetActive(true);
}

void SefraHungBabyEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}
