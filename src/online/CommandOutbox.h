#pragma once

#include <functional>
#include <string_view>

/// Takes the text commands of this game's placed things to their copies. Empty in a solo game.
inline std::function<void(std::string_view tag, std::string_view command)> commandOutbox;
