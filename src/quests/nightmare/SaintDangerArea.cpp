/*
 * Turns the player's stay in an area into timed strikes. The trigger callbacks switch
 * produceLight, and OnFrame runs two separate countdowns while it is set. The derived class picks
 * the points and hands them to Strike.
 */
#include "quests/nightmare/SaintDangerArea.h"

#include "animals/BaseAI.h"
#include "engine/Basics.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "player/PeoplePlayer.h"
#include "quests/nightmare/SaintSeiya.h"

namespace {

constexpr std::string_view kStrikeTemplate = "Prefab/HideTask/Saint/ShiziLight";

}  // namespace

void SaintDangerArea::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field.State("produceLight", produceLight);
    field.State("produceTime", produceTime);
    field.State("produceTime2", produceTime2);
}

void SaintDangerArea::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    Owner().SetActive(status == 0);
    produceLight = false;
    // Only the left countdown starts over; the right one carries on from where it stood.
    produceTime2 = firstLeft;
}

void SaintDangerArea::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) produceLight = SaintSeiya::Current() == stage;
}

void SaintDangerArea::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) produceLight = false;
}

void SaintDangerArea::OnFrame() {
    if (!produceLight) return;
    const float step = engine::Time::Delta();
    const engine::Vec3 at = PeoplePlayer::instance->Position();
    produceTime -= step;
    // produceTime starts at 0, so the first frame inside strikes at once.
    if (produceTime <= 0) {
        StrikeRight(at);
        produceTime = rightEvery;
    }
    // Unlike the right, the left runs only from a positive value: a firstLeft of 0 would mean no
    // strikes on that side.
    if (produceTime2 > 0) {
        produceTime2 -= step;
        if (produceTime2 <= 0) {
            StrikeLeft(at);
            produceTime2 = leftEvery;
        }
    }
}

void SaintDangerArea::Strike(engine::Vec3 at) {
    const auto strike = engine::Instantiate(kStrikeTemplate);
    strike->SetPosition(at);
    strike->SetYaw(engine::Random::Range(0.f, 360.f));
}
