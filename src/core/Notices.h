#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Phrase.h"

/// What went wrong out of the player's sight, such as a damaged file or an ignored setting, kept until a screen with a
/// `NoticeBoard` tells it, once. Texts are filled in all three languages when they are added, so that a change of
/// language before they are shown does not matter. Safe on any thread.
namespace Notices {

/// A text to tell, in the player's language.
struct Notice {
    std::string text;
    /// For the board to run, on the main thread, once the player has read and dismissed it. May be empty.
    std::function<void()> told;
};

void Add(const Phrase& text);
/// As `Add`, for a trouble whose record is kept on disk until the player has seen it: `told` forgets the record.
void AddUntilTold(const Phrase& text, std::function<void()> told);

template <class... Args>
void Add(const Phrase& text, const Args&... args) {
    const auto fill = [&](std::string_view form) { return fmt::format(fmt::runtime(form), args...); };
    const std::string chinese = fill(text.chinese), chineseFt = fill(text.chineseFt), english = fill(text.english);
    Add(Phrase{chinese, chineseFt, english});
}

/// The notices not yet told, in the order given; telling forgets them.
std::vector<Notice> Take();

}  // namespace Notices
