/*
 * Flies a firecracker until it is no longer above the ground, then sets off an explosion at that
 * spot and returns to the holder.
 */
#include "player/throwing/ThrowBaozhu.h"

#include "core/Constants.h"
#include "engine/Basics.h"
#include "player/throwing/ThrowBaozhaEnity.h"

void ThrowBaozhu::SetBaozhuEnable(float x, float y) {
    Launch({x, y}, Constants::MyPower);
}

void ThrowBaozhu::OnStep() {
    if (Position().y > 0) return Fly();
    const engine::Ref<engine::Object> explosion = engine::InstantiateAt("Prefab/Build/BaozhaObj", GroundPoint());
    // The partner's explosion must be marked too, or it would hurt animals here.
    if (belongNpc) explosion->Get<ThrowBaozhaEnity>()->SetBelongNpc();
    PutAway();
}
