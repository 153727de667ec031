/*
 * Pushes a floating gatherable off when the player touches it; while it drifts, further touches
 * are ignored, and disabling it resets the drift.
 */
#include "world_objects/gathering/BaseWaterMoveCaijiWupi.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"

void BaseWaterMoveCaijiWupi::OnTriggerEnter(engine::Collider& other) {
    if (!isCanCaiji || drift.IsDrifting() || !other.HasTag(Tags::Player)) return;
    drift.PushFromPlayer(*this);
    BaseCaijiWupi::OnTriggerEnter(other);
}

void BaseWaterMoveCaijiWupi::OnDisable() {
    BaseCaijiWupi::OnDisable();
    drift.Reset();
}
