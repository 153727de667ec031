/*
 * Registers the player's own component classes and the skills with the scene's registry, then
 * passes the same registry on for the gear, so that one call covers both lists.
 */
#include "player/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "player/BloodManager.h"
#include "player/ButtonDodge.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/PlayerBeHidden.h"
#include "player/WorldButtons.h"
#include "player/skills/SkillButtons.h"
#include "player/skills/SkillManager.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    registry.Add<PeoplePlayer, PeopleActionTail, PlayerBeHidden, BloodManager, ButtonDodge, WorldButton>();
    registry.Add<SkillManager, BirdEyesSkill, DibaoTianxingSkill, SaintSkill>();
    RegisterGearComponents(registry);
}
