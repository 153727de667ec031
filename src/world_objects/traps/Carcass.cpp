/*
 * Puts a dead animal into the world as an object with its own save record, shares it when online,
 * and starts the pick-up unless IfDoPickThing reports one.
 */
#include "world_objects/traps/Carcass.h"

#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/scene/Scenes.h"
#include "online/OnlineWupingManager.h"
#include "player/PeoplePlayer.h"
#include "world_objects/BaseWupi.h"

void HandOutCarcass(Wuping animal, engine::Vec3 pos) {
    const auto carcass = engine::InstantiateAt(Constants::floorAnimal.at(animal), pos)->Get<BaseWupi>();
    const PlaceSave record = carcass->GetPlaceSave().value();
    // Comes before the online message, which reads nameTag only after this call.
    carcass->RebuildSaveData(record);
    // The partner must have it before hearing that it was picked up.
    if (OnlineConstants::IsOnline()) {
        OnlineWupingManager::instance->CreateYingdi(carcass->nameTag, ToJson(record), OnlineConstants::OnlineType);
    }
    if (!PeoplePlayer::instance->IfDoPickThing()) carcass->StartPick();
}
