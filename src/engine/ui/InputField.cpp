#include "engine/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Placement.h"

namespace engine {
namespace {

constexpr char32_t kMaskCharacter = U'*';
constexpr float kCaretWidth = 1.5f;
constexpr double kBlinkSeconds = 1;

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7f';
}

}  // namespace

void InputField::Bind(Fields& field) {
    field("label", label);
    field.Optional("placeholder", placeholder);
    field("text", text);
    field("masked", masked);
    field("digitsOnly", digitsOnly);
    field("maxLength", maxLength);
    field.State("focused", focused == this);
}

void InputField::OnClick(const PointerEvent&) {
    Focus();
}

void InputField::OnDisable() {
    if (focused == this) Unfocus();
}

void InputField::Focus() {
    if (!IsRunning()) return;
    Unfocus();
    focused = this;
    caret = DecodeUtf8(text).size();
    lastEdit = Time::RealNow();
}

void InputField::Unfocus() {
    if (focused) focused->composition.clear();
    focused = nullptr;
}

void InputField::Edit(const InputEvent& event) {
    std::u32string characters = DecodeUtf8(text);
    caret = std::min(caret, characters.size());
    if (event.type == InputEvent::Type::Composition) {
        composition = event.text;
    } else if (event.type == InputEvent::Type::Text) {
        composition.clear();
        Insert(characters, event.text);
    } else if (composition.empty()) {
        Press(characters, event.key);
    }
    text = EncodeUtf8(characters);
    lastEdit = Time::RealNow();
}

void InputField::Insert(std::u32string& characters, std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (maxLength > 0 && std::ssize(characters) >= maxLength) return;
        if (IsControl(character) || (digitsOnly && (character < U'0' || character > U'9'))) continue;
        characters.insert(caret++, 1, character);
    }
}

void InputField::Press(std::u32string& characters, Key key) {
    if (key == Key::Left && caret > 0) --caret;
    if (key == Key::Right && caret < characters.size()) ++caret;
    if (key == Key::Home) caret = 0;
    if (key == Key::End) caret = characters.size();
    if (key == Key::Backspace && caret > 0) characters.erase(--caret, 1);
    if (key == Key::Delete) characters.erase(caret, 1);
    if (key == Key::Enter || key == Key::Escape) Unfocus();
}

void InputField::Show() {
    std::u32string shown = DecodeUtf8(text);
    const std::u32string composing = DecodeUtf8(composition);
    size_t shownCaret = focused == this ? std::min(caret, shown.size()) : 0;
    shown.insert(shownCaret, composing);
    shownCaret += composing.size();
    if (masked) shown.assign(shown.size(), kMaskCharacter);
    if (placeholder) placeholder->SetActive(shown.empty());

    const float room = Placement::Of(label->Owner()).area.Size().x;
    const auto slice = [&](size_t from, size_t to) { return std::u32string_view(shown).substr(from, to - from); };
    firstShown = std::min(firstShown, shownCaret);
    while (firstShown < shownCaret && WidthOf(slice(firstShown, shownCaret)) > room) ++firstShown;
    while (firstShown > 0 && WidthOf(slice(firstShown - 1, shown.size())) <= room) --firstShown;
    size_t end = shownCaret;
    while (end < shown.size() && WidthOf(slice(firstShown, end + 1)) <= room) ++end;

    label->markup = false;
    label->text = EncodeUtf8(slice(firstShown, end));
    const float indent = (room - WidthOf(slice(firstShown, end))) * ShareOf(label->align).x;
    caretOffset = indent + WidthOf(slice(firstShown, shownCaret));
}

float InputField::WidthOf(std::u32string_view characters) const {
    float ems = 0;
    for (const char32_t character : characters) ems += Fonts::Advance(character, label->bold);
    return ems * label->size;
}

void InputField::DrawCaret(DrawList& list, Color tint) const {
    if (focused != this || std::fmod(Time::RealNow() - lastEdit, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Placement line = Placement::Of(label->Owner());
    const Vec2 foot(line.area.min.x + caretOffset, line.area.Center().y - label->size / 2);
    list.AddRect({foot, foot + Vec2(kCaretWidth, label->size)}, line.transform, label->color * tint);
}

}  // namespace engine
