#pragma once

#include <array>
#include <string>

#include <fmt/format.h>

#include "animals/BaseAI.h"
#include "animals/BaseHomeWupi.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "level/PlaceConstants.h"
#include "online/OnlineWupingManager.h"

namespace drive {

/// Puts a home ("Prefab/Animals/WolfHome") into the level with its animal out, whatever its chances. A bird gets two
/// perches, the first above the home. Online, both games name a home by its kind and place, as they do a placed one by
/// its line, and the second player's takes on the animal that the host has put there, as a home that shows does.
inline engine::Ref<BaseAI> PlaceAnimal(const std::string& path, engine::Vec3 position) {
    BaseHomeWupi& home = *engine::InstantiateAt(path, position)->Get<BaseHomeWupi>();
    for (const auto& [kind, prefab] : PlaceConstants::prefabMap) {
        if (prefab == path) home.wpType = kind;
    }
    home.nameTag = OnlineConstants::IsOnline() ? fmt::format("animal_{}_{}_{}", home.wpType, position.x, position.z)
                                               : "animal_" + std::to_string(home.Owner().Id());
    const auto& hosts = OnlineWupingManager::instance->mainClientAnimals;
    if (OnlineConstants::IsSecondPlayer() && home.IsSharedOnline() && hosts.contains(home.nameTag)) {
        home.BeShow(position, 0, home.nameTag, 0, false);
        return home.baseAI;
    }
    home.baseAI->SetHomeTag(home.nameTag, home.wpType);
    if (home.home) {
        home.baseAI->BeActive(home.home->Position());
    } else {
        home.baseAI->BeActiveFlyPoint(std::array{position + engine::Vec3(0, 1, 0), position + engine::Vec3(6, 2, 0)});
    }
    // As a home that shows does, so that an online game shares the animal.
    if (home.IsSharedOnline()) OnlineWupingManager::instance->RegisterAnimals(home.nameTag, *home.baseAI);
    return home.baseAI;
}

}  // namespace drive
