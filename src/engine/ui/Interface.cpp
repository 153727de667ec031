#include "engine/ui/Interface.h"

#include <algorithm>
#include <map>

#include "engine/Components.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Element.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Press.h"

namespace engine {
namespace {

constexpr float kWheelStep = 48;

std::map<int, Press> presses;

bool BeginPress(const InputEvent& event) {
    if (auto stale = presses.extract(event.pointer)) stale.mapped().Cancel();
    const Ref<Object> target = Element::At(event.position);
    if (!target || target->Get<InputField>() != InputField::Focused()) InputField::Unfocus();
    if (target) presses.try_emplace(event.pointer, event.pointer, event.position, *target);
    return static_cast<bool>(target);
}

bool ContinuePress(const InputEvent& event) {
    const auto press = presses.find(event.pointer);
    if (press == presses.end()) return false;
    press->second.MoveTo(event.position);
    if (event.type == InputEvent::Type::PointerUp) presses.extract(press).mapped().Release();
    return true;
}

bool TurnWheel(const InputEvent& event) {
    const Ref<Object> target = Element::At(event.position);
    for (Ref<Object> object = target; object; object = object->Parent()) {
        ScrollView* view = Parts(*object).scrollView;
        if (!view || !view->CanScroll()) continue;
        view->ScrollBy(-event.wheel * kWheelStep);
        break;
    }
    return static_cast<bool>(target);
}

void FocusFieldAfter(const InputField& current) {
    std::vector<Element> elements;
    Element::ListAll(elements);
    std::erase_if(elements, [](const Element& element) { return !element.parts.inputField; });
    const auto own = std::ranges::find(elements, &current.Owner(), &Element::object);
    if (own != elements.end()) elements[(own - elements.begin() + 1) % elements.size()].parts.inputField->Focus();
}

bool Type(const InputEvent& event) {
    const Ref<InputField> field = InputField::Focused();
    if (!field) return false;
    if (event.type == InputEvent::Type::KeyDown && event.key == Key::Tab) {
        FocusFieldAfter(*field);
    } else {
        field->Edit(event);
    }
    return true;
}

/// As a click in the middle of the frontmost button that has that flag, where that click would reach it.
bool ClickFrontmost(bool Button::*flag) {
    constexpr int kKeyboard = -1;
    std::vector<Element> elements;
    Element::ListAll(elements);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const Button* button = element->parts.button;
        if (!button || !(button->*flag) || !button->interactable || !element->takesPointer) continue;
        const Vec2 middle = element->ScreenRect().Center();
        const Ref<Object> hit = Element::At(middle);
        if (!hit || (hit != element->object && !hit->IsInside(*element->object))) continue;
        Press(kKeyboard, middle, *hit).Release();
        return true;
    }
    return false;
}

bool Confirm(const InputEvent& event) {
    return event.key == Key::Enter && ClickFrontmost(&Button::confirms);
}

void Settle(Object& object, Vec2 parentSize);

void SettleChildren(const Object& object, Vec2 size) {
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActiveSelf()) Settle(*child, size);
    }
}

/// Widths come down from the parents and fitted sizes come up from the children, so one walk settles both.
void Settle(Object& object, Vec2 parentSize) {
    const Parts parts(object);
    const auto ownSize = [&] { return parts.widget ? parts.widget->SizeIn(parentSize) : parentSize; };
    if (parts.inputField) parts.inputField->Guarded([&] { parts.inputField->Show(); });
    if (parts.text && parts.widget) parts.text->Fit(*parts.widget, parentSize);
    if (parts.worldAnchor && parts.widget) parts.worldAnchor->Follow(*parts.widget);
    if (parts.widget && parts.widget->shrinkToFit) {
        const float scale = parts.widget->ShrinkIn(parentSize);
        if (object.Scale() != Vec3(scale)) object.SetScale(scale);
    }

    const Vec2 size = ownSize();
    SettleChildren(object, size);
    if (parts.stack) {
        parts.stack->Arrange(parts.widget, parentSize);
        if (ownSize() != size) SettleChildren(object, ownSize());
    }
    if (parts.scrollView) parts.scrollView->KeepInRange(ownSize());
}

void DrawElement(DrawList& list, const Element& element) {
    const Parts& parts = element.parts;
    if (element.isScrollBar) return parts.scrollView->DrawBar(list, element);
    if (parts.picture) parts.picture->Draw(list, element);
    if (parts.text) parts.text->Draw(list, element);
    if (parts.inputField) parts.inputField->DrawCaret(list, element.tint);
}

}  // namespace

bool Interface::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown: return BeginPress(event);
        case PointerMove:
        case PointerUp: return ContinuePress(event);
        case Wheel: return TurnWheel(event);
        case KeyDown: return Type(event) || Confirm(event);
        case Text:
        case Composition: return Type(event);
        case KeyUp:
        case FocusGained: break;
    }
    return false;
}

bool Interface::Cancel() {
    return ClickFrontmost(&Button::cancels);
}

void Interface::ReleaseLostPointers() {
    for (auto& [pointer, press] : presses) press.DropLostHandlers();
}

void Interface::Layout() {
    for (const Ref<Canvas>& canvas : Canvas::Outermost()) Layout(canvas->Owner());
}

void Interface::Layout(Object& root) {
    Settle(root, Placement::Around(root).area.Size());
}

void Interface::Preload(Object& root) {
    Layout(root);
    struct Shown {
        Sprite sprite;
        std::vector<float> magnifications;
    };
    std::vector<Shown> shown;
    for (const Ref<Image>& image : root.GetAllInChildren<Image>()) {
        if (!image->sprite) continue;
        auto found = std::ranges::find(shown, image->sprite.Data(), [](const Shown& one) { return one.sprite.Data(); });
        if (found == shown.end()) found = shown.insert(found, {image->sprite, {}});
        if (std::ranges::count(found->magnifications, image->Magnification()) == 0) {
            found->magnifications.push_back(image->Magnification());
        }
    }
    // A frame shows a sprite from the first picture of it that is near enough in size, so one shown at several sizes
    // is left to the frames, which make it as they come to it.
    for (const Shown& one : shown) {
        if (one.magnifications.size() == 1) one.sprite.PreloadInInterface(one.magnifications[0]);
    }
}

void Interface::Draw(DrawList& list) {
    static std::vector<Element> elements;  // Kept only for its capacity.
    Element::ListAll(elements);
    list.UseAtlas(AtlasKind::Interface);
    for (const Element& element : elements) {
        if (element.tint.a <= 0) continue;
        if (element.clip) list.PushClip(*element.clip);
        DrawElement(list, element);
        if (element.clip) list.PopClip();
    }
    elements.clear();
}

void Interface::Reset() {
    presses.clear();
    InputField::Unfocus();
}

void RegisterInterfaceComponents(ComponentRegistry& registry) {
    registry.Add<Widget, Canvas, Group, Mask, WorldAnchor>();
    registry.Add<Image, Text, CameraImage, Mesh>();
    registry.Add<Button, InputField, ScrollView, Stack>();
}

}  // namespace engine
