#pragma once

#include <span>
#include <string>

#include "core/records/TaskParam.h"
#include "engine/render/Sprite.h"

class BasePlace;

/// Makes tasks, and words and pictures them.
namespace TaskUtil {

/// A task from the level's pools that is not among `tasks`, with its rewards. The pool of things to get must be larger
/// than the board.
TaskParam ProduceNewTask(std::span<const TaskParam> tasks, const BasePlace& place, int day);
/// The same kind about the same thing; counts, stars and weather do not matter.
bool HaveSameGoal(const TaskParam& one, const TaskParam& other);
bool IfHaveSomeTask(const TaskParam& task, std::span<const TaskParam> tasks);
/// A tool that the player owns already.
bool IfHaveBuild(BuildThing bt);
/// Fills in the rewards and caps the stars.
void CountWillProduceTask(TaskParam& task);

std::string GetTaskIntroduce(const TaskParam& task);
/// What to do.
engine::Sprite GetActionIcons(const TaskParam& task);
/// What to do it to.
engine::Sprite GetWpingSprite(const TaskParam& task);
/// None for a task that counts at any time.
engine::Sprite GetWeatherIcons(const TaskParam& task);

}  // namespace TaskUtil
