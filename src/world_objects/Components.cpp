/*
 * Hands the component types of the world objects to the engine's registry. The types are template
 * arguments of the calls, so the headers that define them are included here. A new type has to
 * join one of these lists, or those of the building components, to be registered by this call.
 */
#include "world_objects/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "world_objects/PictureReach.h"
#include "world_objects/camp/HomeMeatEnity.h"
#include "world_objects/camp/YingdiCicleEnity.h"
#include "world_objects/chests/BaoxiangManager.h"
#include "world_objects/chests/BaoxiangWupi.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"
#include "world_objects/gathering/BaseThrowWupi.h"
#include "world_objects/gathering/BaseWaterMoveCaijiWupi.h"
#include "world_objects/gathering/QarvShidiaoWupi.h"
#include "world_objects/gourds/BlueHulu.h"
#include "world_objects/gourds/BlueHuluHideEnity.h"
#include "world_objects/gourds/HuluBaoshiEnity.h"
#include "world_objects/gourds/HuluShanWupi.h"
#include "world_objects/gourds/Hulus.h"
#include "world_objects/gourds/RedHulu.h"
#include "world_objects/hazards/BaseStayHurtWupi.h"
#include "world_objects/hazards/BigBaozhaEnity.h"
#include "world_objects/hazards/BociFloorCiWupi.h"
#include "world_objects/hazards/DileiWupi.h"
#include "world_objects/hazards/DuWaterWupi.h"
#include "world_objects/hazards/GoOutObjWupi.h"
#include "world_objects/placing/Components.h"
#include "world_objects/scenery/Scenery.h"

void RegisterWorldObjectComponents(engine::ComponentRegistry& registry) {
    // BaseWupi is listed for itself as well as the more special kinds. PictureReach is no world
    // object but a component that works beside one on the same object.
    registry.Add<BaseWupi, BaseStayLongWupi, BaseStayWupi, BaseMoveWupi, BaseWaterMoveWupi, BaseRandomWupi,
                 RandomLoseOneWupi, PictureReach>();
    registry.Add<BaseCaijiWupi, BaseWaterMoveCaijiWupi, BaseFloorWupi, BaseThrowWupi, QarvShidiaoWupi>();
    registry.Add<NituWupi, BaoxiangWupi, BaoxiangManager, YingdiCicleEnity, HomeMeatEnity>();
    registry.Add<BaseStayHurtWupi, BigBaozhaEnity, BociFloorCiWupi, DileiWupi, DuWaterWupi, GoOutObjWupi>();
    registry.Add<BaseHuluWupi, RedHulu, OrangeHulu, YellowHulu, GreenHulu, QingHulu, BlueHulu, ZiHulu>();
    registry.Add<YellowHuluHurtEnity, BlueHuluHideEnity, HuluBaoshiEnity, HuluShanWupi>();
    // The building components have a registration function of their own; calling it here with the
    // same registry lets one call cover both groups.
    RegisterBuildingComponents(registry);
}
