/*
 * Keeps track of which camp the player and a SefraPlayer are in as they cross its trigger. For the
 * player this also refreshes the material counts in the build menu, since the goods of the current
 * camp count towards them.
 */
#include "world_objects/camp/YingdiCicleEnity.h"

#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "level/MapManager.h"
#include "player/PeoplePlayer.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"

engine::Ref<BaseYingdiWupi> YingdiCicleEnity::Camp() const {
    return Owner().GetInParents<BaseYingdiWupi>();
}

void YingdiCicleEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) {
        EnterYingdiCircle();
    } else if (other.HasTag(Tags::PlayerSefra)) {
        if (const auto wife = other.Get<SefraPlayer>()) wife->lastYingdi = Camp();
    }
}

void YingdiCicleEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) {
        LeaveYingdiCircle();
    } else if (other.HasTag(Tags::PlayerSefra)) {
        // Two circles may overlap. Someone who enters camp B before leaving camp A already has B
        // here, and leaving A must not clear it.
        if (const auto wife = other.Get<SefraPlayer>(); wife && wife->lastYingdi == Camp()) wife->lastYingdi = nullptr;
    }
}

void YingdiCicleEnity::EnterYingdiCircle() {
    const auto camp = Camp();
    // An unfinished camp does not become the current one, and the counts stay as they are.
    if (!camp->buildFinished) return;
    PeoplePlayer::instance->Around().NearCamp(camp);
    if (MapManager::instance) MapManager::instance->ShowYingdiDistance(camp->nameTag);
    BuildManager::instance->ReCountCailiaoIcons();
}

void YingdiCicleEnity::LeaveYingdiCircle() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (player.Around().LeavesCamp(Camp())) {
        BuildManager::instance->ReCountCailiaoIcons();
        player.CheckDouliStatus(true);
    }
    // Runs even when LeavesCamp answers false.
    if (SefraManager::instance) SefraManager::instance->ClearAutoEatFail(Camp());
}
