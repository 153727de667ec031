#pragma once

#include <string>
#include <vector>

#include "core/GameEnums.h"

/// What the survivor may say on an occasion, in the current language. A '|' begins a new balloon.
std::vector<std::string> BrannocLines(BrannocTalkType talkType);
