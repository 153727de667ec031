#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

/// A short text that many objects hold alike, such as a name, tag or layer of a template: each distinct text is kept
/// once for the life of the program, and a holder costs a pointer. Only for texts of which there are few: one per
/// template, tag or kind of thing, never one per object. Safe on any thread.
class SharedText {
public:
    SharedText();
    SharedText(std::string_view text);
    SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
    SharedText(const char* text) : SharedText(std::string_view(text)) {}

    operator const std::string&() const { return *text; }
    operator std::string_view() const { return *text; }
    const std::string& Text() const { return *text; }
    const char* c_str() const { return text->c_str(); }
    bool empty() const { return text->empty(); }
    size_t size() const { return text->size(); }

    /// Equal texts are one copy, so comparing two is comparing where they lie.
    friend bool operator==(const SharedText& a, const SharedText& b) { return a.text == b.text; }
    friend bool operator==(const SharedText& a, std::string_view b) { return *a.text == b; }
    friend bool operator==(const SharedText& a, const char* b) { return *a.text == b; }
    friend bool operator==(const SharedText& a, const std::string& b) { return *a.text == b; }
    friend std::string operator+(const SharedText& a, std::string_view b) { return *a.text + std::string(b); }
    friend std::string operator+(std::string_view a, const SharedText& b) { return std::string(a) + *b.text; }
    friend std::string operator+(const SharedText& a, char b) { return *a.text + b; }
    friend std::string operator+(char a, const SharedText& b) { return a + *b.text; }
    friend std::ostream& operator<<(std::ostream& stream, const SharedText& text) { return stream << *text.text; }

private:
    const std::string* text;
};

}  // namespace engine

template <>
struct fmt::formatter<engine::SharedText> : fmt::formatter<std::string_view> {
    auto format(const engine::SharedText& text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(std::string_view(text), context);
    }
};
