#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Phrase.h"

/// What went wrong out of the player's sight, such as a damaged file or an ignored setting, kept until a screen with a
/// `NoticeBoard` tells it, once. Texts are filled in all three languages when they are added, so that a change of
/// language before they are shown does not matter. Safe on any thread.
namespace Notices {

void Add(const Phrase& text);

template <class... Args>
void Add(const Phrase& text, const Args&... args) {
    const auto fill = [&](std::string_view form) { return fmt::format(fmt::runtime(form), args...); };
    const std::string chinese = fill(text.chinese), chineseFt = fill(text.chineseFt), english = fill(text.english);
    Add(Phrase{chinese, chineseFt, english});
}

/// The texts not yet told, in the player's language and in the order given; telling forgets them.
std::vector<std::string> Take();

}  // namespace Notices
