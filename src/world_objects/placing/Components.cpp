/*
 * Makes the component classes for building, camp, fire and traps known to the engine's registry.
 * It holds no state and only lists types, one Add call for each group of related classes. A new
 * component of this area needs its header included above and its name in one of the lists.
 */
#include "world_objects/placing/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "world_objects/build_menu/BuildDetail.h"
#include "world_objects/build_menu/BuildList.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/build_menu/CailiaoItem.h"
#include "world_objects/build_menu/NeedCailiaoChildEnity.h"
#include "world_objects/build_menu/NeedCailiaoEnity.h"
#include "world_objects/building/BarriorWupi.h"
#include "world_objects/building/BaseBoxWupi.h"
#include "world_objects/building/BoatWupi.h"
#include "world_objects/building/GuolvqiWupi.h"
#include "world_objects/building/LubiaoWupi.h"
#include "world_objects/building/ShanlanWupi.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/fire/FireBaozhaEnity.h"
#include "world_objects/fire/FireCicleEnity.h"
#include "world_objects/fire/FireManager.h"
#include "world_objects/fire/FireWupi.h"
#include "world_objects/placing/BoxInput.h"
#include "world_objects/placing/ChildBoxInput.h"
#include "world_objects/traps/BaseTrapWupi.h"
#include "world_objects/traps/DangerTrapTriggers.h"
#include "world_objects/traps/DangerTrapWupi.h"
#include "world_objects/traps/StayTrapWupi.h"
#include "world_objects/traps/TrapShowItem.h"
#include "world_objects/traps/TrapShowManager.h"

void RegisterBuildingComponents(engine::ComponentRegistry& registry) {
    registry.Add<BuildManager, BuildList, BuildDetail, CailiaoItem, NeedCailiaoEnity, NeedCailiaoChildEnity>();
    // BoxInput fetches a ChildBoxInput from every cell it creates, so the two belong together.
    registry.Add<BoxInput, ChildBoxInput>();
    registry.Add<BaseYingdiWupi, StoreWupingManager>();
    registry.Add<FireWupi, FireCicleEnity, FireManager, FireBaozhaEnity>();
    registry.Add<BarriorWupi, ShanlanWupi, LubiaoWupi, BoatWupi, GuolvqiWupi, BaseBoxWupi>();
    registry.Add<BaseTrapWupi, StayTrapWupi, TrapShowManager, TrapShowItem>();
    // DangerTrapEnity and DangerTrapWarmingEnity have no header of their own name among the
    // includes, unlike the other classes registered here.
    registry.Add<DangerTrapWupi, DangerTrapEnity, DangerTrapWarmingEnity>();
}
