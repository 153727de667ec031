/*
 * Adds RankManager to the engine's component registry, the only component registered here.
 */
#include "account/Components.h"

#include "account/RankManager.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterAccountComponents(engine::ComponentRegistry& registry) {
    registry.Add<RankManager>();
}
