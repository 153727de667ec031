#pragma once

#include <string>

#include "core/GameEnums.h"
#include "engine/render/Sprite.h"

/// The icons of the hidden quest lines, and their texts in the current language.
namespace HideTaskUtil {

engine::Sprite GetTaskIconSprite(HideTask task);
/// The line's name.
std::string GetTaskNameMenuTitle(HideTask task);
/// The board's title and description at stage `end`.
std::string GetTaskNameTaskTitle(HideTask task, int end);
std::string GetTaskNameContent(HideTask task, int end);

}  // namespace HideTaskUtil
