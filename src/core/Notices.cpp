/*
 * Queues messages under one mutex until Take hands them over as a batch. All three languages are
 * stored, and the choice among them is made only in Take.
 */
#include "core/Notices.h"

#include <algorithm>
#include <mutex>

#include "core/LangUtil.h"

namespace Notices {
namespace {

struct Stored {
    std::string chinese, chineseFt, english;
    std::function<void()> told;
};

std::mutex mutex;
std::vector<Stored> waiting;

}  // namespace

void Add(const Phrase& text) {
    AddUntilTold(text, {});
}

void AddUntilTold(const Phrase& text, std::function<void()> told) {
    // Phrase holds only views, which may point at strings local to the caller, so the texts are
    // copied.
    Stored notice{std::string(text.chinese), std::string(text.chineseFt), std::string(text.english), std::move(told)};
    // The same trouble found twice, as on every start, is told once.
    const std::lock_guard lock(mutex);
    // The English text alone decides sameness; once taken, a text can be queued again.
    const auto same = [&](const Stored& other) { return other.english == notice.english; };
    if (std::ranges::none_of(waiting, same)) waiting.push_back(std::move(notice));
}

std::vector<Notice> Take() {
    const std::lock_guard lock(mutex);
    std::vector<Notice> notices;
    for (Stored& notice : waiting) {
        notices.push_back({LangUtil::Pick({notice.chinese, notice.chineseFt, notice.english}), std::move(notice.told)});
    }
    waiting.clear();
    return notices;
}

}  // namespace Notices
