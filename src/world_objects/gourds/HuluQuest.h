#pragma once

#include "progress/HideTaskManager.h"

/// The stage of the gourds' quest: 1 to 14 are the gem and the trial of each gourd in turn.
namespace HuluQuest {

inline constexpr int kBegun = 1;
inline constexpr int kAllWon = 15;
inline constexpr int kMountainGone = 16;
inline constexpr int kFinished = 17;

inline int Stage() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::SevenHulu);
}

inline void SetStage(int stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::SevenHulu, stage);
}

}  // namespace HuluQuest
