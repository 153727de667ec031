/*
 * Hands the component types of the online game to the registry in one call.
 */
#include "online/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineConnectManager.h"
#include "online/OnlineConnectServer.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherData.h"
#include "online/OnlineOtherManager.h"
#include "online/OnlinePlayerData.h"
#include "online/OnlineTalkItem.h"
#include "online/OnlineWupingData.h"
#include "online/OnlineWupingManager.h"

// Add takes the types as template arguments, so a new component needs its header included above as
// well as a place in one of these lists.
void RegisterOnlineComponents(engine::ComponentRegistry& registry) {
    registry.Add<OnlineManager, OnlineOtherManager, OnlineWupingManager, OnlineBoardManager, OnlineTalkItem>();
    registry.Add<OnlinePlayerData, OnlineOtherData, OnlineWupingData, OnlineConnectManager>();
    registry.Add<OnlineConnectServer>();
}
