#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Phrase.h"

/// What is fixed about each hidden quest line.
namespace HideTaskContants {

struct Line {
    HideTask task;
    int hideTaskEnd;  ///< The final stage. Some lines go on past it.
    std::string_view hideTaskIcon;
    Phrase hideTaskTitle;
};

const Line& Of(HideTask task);

inline bool IsFinished(HideTask task, int end) {
    return end >= Of(task).hideTaskEnd;
}

}  // namespace HideTaskContants
