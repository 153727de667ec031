/*
 * Two player triggers: one raises the stage when its house is next in line and shows that house's
 * text, the other takes away a gate's stones.
 */
#include "quests/nightmare/HideTaskSaintPassDoor.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr float kSpeakSeconds = 3.5f;

}  // namespace

void HideTaskSaintPassDoor::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("finishHome", finishHome);
    field("speakKey", speakKey);
}

void HideTaskSaintPassDoor::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    const int passStage = SaintSeiya::PassStage(finishHome);
    // A door whose pass stage is 4 works at stage 3 alone: at 2 it would skip a house, and at 4 it
    // would repeat the text.
    if (passStage != SaintSeiya::Current() + 1) return;
    SaintSeiya::RaiseTo(passStage);
    LookTextManager::instance->ShowLookTextWithTime(speakKey, kSpeakSeconds);
}

void HideTaskSaintOpenDoorEnity::Bind(engine::Fields& field) {
    field("stones", stones);
}

void HideTaskSaintOpenDoorEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && stones->IsActiveSelf()) stones->SetActive(false);
}
