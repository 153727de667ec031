/*
 * Makes the family's component types known to the engine's registry. Follower is not among them,
 * since it is abstract and exists only through the types derived from it.
 */
#include "animals/family/Components.h"

#include "animals/family/NpcBloodBox.h"
#include "animals/family/SefraFalsePlayer.h"
#include "animals/family/SefraManager.h"
#include "animals/family/SefraPlayer.h"
#include "animals/family/SefraTalkEnity.h"
#include "animals/family/SefraTriggers.h"
#include "animals/family/ToviPlayer.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterFamilyComponents(engine::ComponentRegistry& registry) {
    registry.Add<SefraManager, SefraTalkEnity, NpcBloodBox>();
    registry.Add<SefraPlayer, SefraFollowBrannocEnity, SefraHungBabyEnity, SefraFalsePlayer, ToviPlayer>();
}
