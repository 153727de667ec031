/*
 * Turns the player's entering and leaving of a trigger into a lead on `CameraMove`, named by the
 * owning object.
 */
#include "level/CameraLead.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "level/CameraMove.h"

void CameraLead::Bind(engine::Fields& field) {
    field("offset", offset);
}

void CameraLead::OnTriggerEnter(engine::Collider& other) {
    if (!other.IsTrigger() && other.HasTag(Tags::Player) && CameraMove::instance) {
        CameraMove::instance->LeadFrom(Owner(), offset);
    }
}

void CameraLead::OnTriggerExit(engine::Collider& other) {
    if (!other.IsTrigger() && other.HasTag(Tags::Player)) OnDisable();
}

// Also covers being disabled while the player is still inside, when the lead would otherwise stay
// on.
void CameraLead::OnDisable() {
    if (CameraMove::instance) CameraMove::instance->EndLead(Owner());
}
