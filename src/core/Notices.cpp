#include "core/Notices.h"

#include <algorithm>
#include <mutex>

#include "core/LangUtil.h"

namespace Notices {
namespace {

struct Stored {
    std::string chinese, chineseFt, english;
};

std::mutex mutex;
std::vector<Stored> waiting;

}  // namespace

void Add(const Phrase& text) {
    Stored notice{std::string(text.chinese), std::string(text.chineseFt), std::string(text.english)};
    // The same trouble found twice, as on every start, is told once.
    const std::lock_guard lock(mutex);
    const auto same = [&](const Stored& told) { return told.english == notice.english; };
    if (std::ranges::none_of(waiting, same)) waiting.push_back(std::move(notice));
}

std::vector<std::string> Take() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const Stored& notice : waiting)
        texts.push_back(LangUtil::Pick({notice.chinese, notice.chineseFt, notice.english}));
    waiting.clear();
    return texts;
}

}  // namespace Notices
