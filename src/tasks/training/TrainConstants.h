#pragma once

#include <span>

#include "core/Phrase.h"

/// The words of the training, by TrainStep.
namespace TrainConstants {

struct Line {
    Phrase words;
    float trainTimeBet = 2.8f;  ///< Seconds until whatever comes next.
};

/// Null for the last two steps, which set no task.
const Phrase* TaskTitle(int step);
/// What is said before the task is shown.
std::span<const Line> TaskIntroduce(int step);

}  // namespace TrainConstants
