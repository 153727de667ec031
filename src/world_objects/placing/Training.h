#pragma once

#include "core/GameData.h"
#include "level/LevelNumbers.h"
#include "progress/TrainManager.h"

/// The training level lets the player use a thing only while it is being taught.
namespace Training {

inline bool IsOn() {
    return GameData::gameLevel == Level::kTraining;
}

/// True at that TrainStep, and in every real level.
inline bool Allows(int step) {
    return !IsOn() || TrainManager::IsAt(step);
}

}  // namespace Training
