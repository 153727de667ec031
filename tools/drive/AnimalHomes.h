#pragma once

#include <array>
#include <string>

#include "animals/BaseAI.h"
#include "animals/BaseHomeWupi.h"
#include "engine/Basics.h"
#include "level/PlaceConstants.h"
#include "online/OnlineWupingManager.h"

namespace drive {

/// Puts a home ("Prefab/Animals/WolfHome") into the level with its animal out, whatever its chances. A bird gets two
/// perches, the first above the home.
inline engine::Ref<BaseAI> PlaceAnimal(const std::string& path, engine::Vec3 position) {
    BaseHomeWupi& home = *engine::InstantiateAt(path, position)->Get<BaseHomeWupi>();
    for (const auto& [kind, prefab] : PlaceConstants::prefabMap) {
        if (prefab == path) home.wpType = kind;
    }
    home.nameTag = "animal_" + std::to_string(home.Owner().Id());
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
