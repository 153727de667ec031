#include "engine/scene/SharedText.h"

#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// Never shrinks: the nodes of the set stay where they are, and the texts are few.
struct Texts {
    std::mutex mutex;
    std::unordered_set<std::string, TextHash, std::equal_to<>> all{std::string()};
};

Texts& TheTexts() {
    static Texts* const texts = new Texts;  // Outlives every static that holds a text.
    return *texts;
}

}  // namespace

SharedText::SharedText() {
    static const std::string* const none = &*TheTexts().all.find(std::string_view());
    text = none;
}

SharedText::SharedText(std::string_view value) {
    Texts& texts = TheTexts();
    const std::lock_guard lock(texts.mutex);
    auto found = texts.all.find(value);
    if (found == texts.all.end()) found = texts.all.emplace(value).first;
    text = &*found;
}

}  // namespace engine
