/*
 * Adds what is particular to a trap built on the spot: it enters service as soon as it is placed,
 * wears out with age, and announces its catch with the sprite of its build kind.
 */
#include "world_objects/traps/StayTrapWupi.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "player/voice/BrannocTalkManager.h"
#include "world_objects/traps/TrapShowManager.h"

void StayTrapWupi::Bind(engine::Fields& field) {
    PreyTrapWupi::Bind(field);
    field("lifeMax", lifeMax);
}

void StayTrapWupi::SureToPut() {
    SetUp();
    PreyTrapWupi::SureToPut();
}

void StayTrapWupi::RemarkOnCatch() const {
    BrannocTalkManager::instance->BrannocOrSefraTalk(BrannocTalkType::TrapCatchAnimal);
}

void StayTrapWupi::ReportCatch() {
    TrapShowManager::instance->AddAnimal(*this, BuildUtil::GetBuildSprite(buildThing));
}
