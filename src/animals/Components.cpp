/*
 * Adds the animal components to the engine's registry: homes, raids and sounds, the quest monkey,
 * predators, prey and burrows. One call does it all, and it keeps no state of its own.
 */
#include "animals/Components.h"

#include "animals/AnimalAttackManager.h"
#include "animals/BaseHomeWupi.h"
#include "animals/HideTaskMonkeyAction.h"
#include "animals/Other2DSound.h"
#include "animals/predators/BitingFishAI.h"
#include "animals/predators/MiguanAI.h"
#include "animals/predators/PredatorKinds.h"
#include "animals/predators/SnakeAI.h"
#include "animals/predators/TurtleBearAI.h"
#include "animals/predators/ZhuziAI.h"
#include "animals/predators/ZhuziHomeWupi.h"
#include "animals/predators/ZhuziSwordEnity.h"
#include "animals/prey/BaseHome.h"
#include "animals/prey/BirdAI.h"
#include "animals/prey/FishAI.h"
#include "animals/prey/FowlAI.h"
#include "animals/prey/FrogAI.h"
#include "animals/prey/PreyKinds.h"
#include "animals/prey/SongshuAI.h"
#include "engine/scene/ComponentRegistry.h"

// A new component class needs its header included above and its type in one of these lists, or the
// registry will not know it. BaseAI and BaseHome are not listed themselves.
void RegisterAnimalComponents(engine::ComponentRegistry& registry) {
    registry.Add<BaseHomeWupi, AnimalAttackManager, Other2DSound>();
    registry.Add<HideTaskMonkeyAction, HideTaskMonkeyHelpChuansanjiaWupi, HideTaskMonkeyTreeThrowStoneWupi>();
    registry.Add<BearAI, HemaAI, WolfAI, LiegouAI, DaeyuAI, JuxiAI, EmoAI, ShakeAI, MiguanAI, TurtleBearAI>();
    registry.Add<SnakeAI, ShirenyuAI, ShitouyuAI, ZhuziAI, ZhuziLook, ZhuziHomeWupi, ZhuziSwordEnity>();
    registry.Add<TuziAI, TuboshuAI, HuangyouAI, XiyiAI, SongshuAI, SijiaosheAI, LangzhuAI, XieziAI, YezixieAI>();
    registry.Add<PangxieAI, JijuxieAI, FrogAI, FrogHqAI, BirdAI, FishAI, YeyaAI, ChujiAI>();
    // FrogHqAI, BirdAI, FishAI, YeyaAI and ChujiAI have no home type of matching name in these two
    // lists.
    registry.Add<TuziHome, TuboshuHome, HuangyouHome, XiyiHome, SongshuHome, SijiaosheHome, LangzhuHome, XieziHome>();
    registry.Add<YezixieHome, PangxieHome, JijuxieHome, FrogHome>();
}
