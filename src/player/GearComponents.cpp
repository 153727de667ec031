/*
 * Registers the component classes of the player's gear with the registry it is given.
 * RegisterPlayerComponents calls the function here as its last step, so whoever calls that one
 * needs no second call.
 */
#include "engine/scene/ComponentRegistry.h"
#include "player/Components.h"
#include "player/TreeHidden.h"
#include "player/controls/ActionManager.h"
#include "player/controls/MoveControl.h"
#include "player/controls/OnShootStayPressed.h"
#include "player/inventory/HandWupingItem.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowArrow.h"
#include "player/throwing/ThrowBaozhaEnity.h"
#include "player/throwing/ThrowBaozhu.h"
#include "player/throwing/ThrowManager.h"
#include "player/throwing/ThrowStone.h"
#include "player/throwing/ThrowZuzi.h"
#include "player/tools/ToolDefaultManager.h"
#include "player/tools/ToolManager.h"
#include "player/tools/ToolSound.h"
#include "player/vitals/HealthManager.h"
#include "player/vitals/TiliNumShow.h"
#include "player/vitals/TinengChangeManager.h"
#include "player/vitals/TinengItem.h"
#include "player/voice/BrannocTalkManager.h"
#include "player/voice/PeopleSound.h"

void RegisterGearComponents(engine::ComponentRegistry& registry) {
    // BagTabs has no header under its own name here, and neither have TinengChangeItem,
    // ToolDefault and the single tools such as ToolHuoba. They arrive through the headers of the
    // classes beside them, so an include that seems to serve one class may be needed for several.
    registry.Add<HandWupingManager, HandWupingItem, BagTabs>();
    registry.Add<HealthManager, TiliNumShow, TinengChangeManager, TinengChangeItem, TinengItem>();
    registry.Add<ToolManager, ToolHuoba, ToolStone, ToolZuzi, ToolGong, ToolBaozhu, ToolFish>();
    registry.Add<ToolDefaultManager, ToolDefault, ToolSound>();
    registry.Add<ThrowManager, ThrowStone, ThrowZuzi, ThrowArrow, ThrowBaozhu, ThrowBaozhaEnity>();
    registry.Add<MoveControl, OnShootStayPressed, ActionManager>();
    registry.Add<BrannocTalkManager, PeopleSound, TreeHidden>();
}
