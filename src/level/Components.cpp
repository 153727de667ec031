/*
 * Hands the level code's component classes to the registry it is given. `Add` takes the classes
 * themselves as template arguments, so a new component needs two edits here: its header above and
 * its name in one of the lists.
 */
#include "level/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "level/BasePlant.h"
#include "level/CameraLead.h"
#include "level/CameraMove.h"
#include "level/DayManager.h"
#include "level/DituManager.h"
#include "level/ExitManager.h"
#include "level/ItemShowIcon.h"
#include "level/MapManager.h"
#include "level/NightPoint.h"
#include "level/PlaceManager.h"
#include "level/PlantState.h"
#include "level/PlantsManager.h"
#include "level/WeatherManager.h"
#include "level/entry/EnterGame.h"
#include "level/entry/GameBeforeEnity.h"
#include "level/sound/EnvSoundEnity.h"
#include "level/sound/HideTaskYoulidisiMusic.h"
#include "level/sound/ScenePlayBackSound.h"
#include "level/water/FishingEnter.h"
#include "level/water/WaterArea.h"

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
    registry.Add<PlaceManager, ExitManager, PlantsManager, BasePlant, PlantState>();
    registry.Add<CameraMove, DayManager, NightPoint, WeatherManager, MapManager, DituManager, ItemShowIcon>();
    // `WaterEnter`, `SeaEnter` and `ZaozeEnter` have no header of their own name above; like
    // `EnvSoundLoop` and `EnterLumbrite`, they come in through one of the others.
    registry.Add<WaterEnter, SeaEnter, ZaozeEnter, FishingEnter>();
    registry.Add<EnvSoundEnity, EnvSoundLoop, ScenePlayBackSound, HideTaskYoulidisiMusic>();
    registry.Add<EnterGame, EnterLumbrite, GameBeforeEnity>();
    registry.Add<CameraLead>();
}
