/*
 * Moves the rig a part of the way to a target in each step. The target starts at the player and is
 * shifted by the aim, by a trigger's lead and by the shake, all of which can apply at once.
 */
#include "level/CameraMove.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/OnShootStayPressed.h"

namespace {

constexpr float kAimLead = 1;
constexpr float kAimHoldSeconds = 1.5f;
constexpr float kShakeSeconds = 25, kShakeSpeed = 15, kShakeYMin = 0, kShakeYMax = 2;
constexpr Phrase kPillarsRose{"好像有七个石柱在很远的地方破地而出...", "好像有七個石柱在很遠的地方破地而出...",
                              "Seven stone pillars that broke out far away."};

}  // namespace

void CameraMove::Bind(engine::Fields& field) {
    field("speed", speed);
    field.State("isShooting", isShooting);
}

void CameraMove::OnStart() {
    // Keeps a character that `SetNpcPlayerCamera` chose before the start.
    if (!player) player = PeoplePlayer::instance;
}

void CameraMove::OnStep() {
    if (!player) return;
    if (shakeDown) Bob();

    engine::Vec3 target = player->Position();
    if (isShooting) target.x += player->Walk().GetFaceRight() ? kAimLead : -kAimLead;
    if (leadSource) target += lead;
    target.y += shakeDown ? shakeY : kRestHeight;
    // At speed 2.5 a step of 0.02 seconds covers 5% of the remaining way, so the camera slows as
    // it nears.
    Owner().SetPosition(engine::Lerp(Position(), target, speed * engine::Time::Delta()));
}

// The height turns round only after it has passed a limit, so it overshoots 0 and 2 by up to one
// step.
void CameraMove::Bob() {
    shakeY += (shakeUp ? kShakeSpeed : -kShakeSpeed) * engine::Time::Delta();
    if (shakeY > kShakeYMax) shakeUp = false;
    if (shakeY < kShakeYMin) shakeUp = true;
}

void CameraMove::ResetCameraLate() {
    After(kAimHoldSeconds, [this] {
        // Asked when the time is up, so an aim taken again meanwhile keeps its lead.
        if (!OnShootStayPressed::instance || !OnShootStayPressed::instance->isDown) isShooting = false;
    });
}

void CameraMove::SetOdinTaskStart() {
    shakeDown = true;
    shakeY = kRestHeight;
    After(kShakeSeconds, [this] {
        shakeDown = false;
        LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kPillarsRose), 4);
    });
}

void CameraMove::SetNpcPlayerCamera(engine::Ref<engine::Object> character) {
    player = character->Get<PeoplePlayer>();
}

void CameraMove::LeadFrom(engine::Ref<engine::Object> source, engine::Vec3 offset) {
    leadSource = source;
    lead = offset;
}

void CameraMove::EndLead(const engine::Object& source) {
    // With overlapping triggers the latest source holds the lead, and leaving the earlier one must
    // not end it.
    if (leadSource == &source) leadSource = {};
}
