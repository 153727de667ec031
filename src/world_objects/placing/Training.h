#pragma once

#include "core/GameData.h"
#include "level/LevelRules.h"
#include "progress/TrainManager.h"

/// The training level lets the player use a thing only while it is being taught.
namespace Training {

inline bool IsOn() {
    return Level::Rules().lesson;
}

/// True at that TrainStep, and in every real level.
inline bool Allows(int step) {
    return !IsOn() || TrainManager::IsAt(step);
}

}  // namespace Training
