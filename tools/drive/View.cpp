/*
 * Finds objects in the running scene, decides whether a player could see them, and works out the
 * screen point at which to press them. Searches by path go through WalkPath and WalkScene,
 * searches by text through VisibleTexts. Visibility has two sources: the interface elements listed
 * by Element, and world objects whose position the main camera shows. AimAt joins the parts: it
 * filters the matches by visibility, sorts them by distance from the middle, then scrolls to one
 * after another until one has a free point. No result is kept between calls, so each holds only
 * until the scene changes.
 */
#include "drive/View.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Layers.h"
#include "engine/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Element.h"

namespace drive::View {
namespace {

using namespace engine;

constexpr float kRayLength = 1000;
/// Shares of a rectangle at which to try a press, the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

/// Depth first, in the order of the scene, until `visit` returns true.
template <class Visit>
bool WalkFrom(const Ref<Object>& object, Visit& visit) {
    // The parent is visited before its children, and true is passed up through all levels to end
    // the whole walk.
    if (visit(object)) return true;
    for (const Ref<Object>& child : object->Children()) {
        if (WalkFrom(child, visit)) return true;
    }
    return false;
}

template <class Visit>
void WalkScene(Visit visit) {
    for (const Ref<Object>& root : Scenes::Roots()) {
        if (WalkFrom(root, visit)) return;
    }
}

/// No names at all is any object.
bool HasPath(const Object& object, std::span<const std::string_view> names) {
    if (names.empty()) return true;
    if (object.name != names.back()) return false;
    // Matching the nearest ancestor first is enough, since gaps are allowed: for A/B, a B under X
    // under A skips X, finds A and brings `missing` from 1 to 0.
    size_t missing = names.size() - 1;
    for (Ref<Object> above = object.Parent(); above && missing > 0; above = above->Parent()) {
        if (above->name == names[missing - 1]) --missing;
    }
    return missing == 0;
}

std::vector<Element> VisibleElements() {
    std::vector<Element> elements;
    Element::ListAll(elements);
    std::erase_if(elements, [](const Element& element) {
        // True drops the element. Being in a scroll view saves it only from the test of position
        // below, not from these three.
        if (element.isScrollBar || element.tint.a <= 0 || element.transform.Magnification() <= 0) return true;
        const bool inSight = WholeScreen().Overlaps(element.ScreenRect()) && !element.IsClippedAway();
        return !inSight && !element.object->GetInParents<ScrollView>();
    });
    return elements;
}

std::optional<Vec2> OnScreen(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera nothing in the world is on screen, so a point returned here also tells
    // the caller that Camera::Main() is not null.
    if (!camera || !WholeScreen().Contains(camera->WorldToScreen(worldPoint))) return {};
    return camera->WorldToScreen(worldPoint);
}

bool IsInInterface(const Object& object) {
    return static_cast<bool>(object.GetInParents<Canvas>());
}

bool IsVisibleInWorld(const Object& object) {
    return object.IsActive() && OnScreen(object.Position()) && !IsInInterface(object);
}

std::string WithoutTags(const std::string& text, bool markup = true) {
    if (!markup || text.find('<') == text.npos) return text;
    return fmt::format("{}", fmt::join(TextLayout(text, {}).Lines(), "\n"));
}

struct ShownText {
    Ref<Object> object;
    std::string text;
};

std::vector<ShownText> VisibleTexts() {
    std::vector<ShownText> texts;
    for (const Element& element : VisibleElements()) {
        const Text* text = element.parts.text;
        if (text && text->color.a > 0) texts.push_back({element.object, WithoutTags(text->text, text->markup)});
    }
    for (const Ref<Object>& object : AllObjects()) {
        const Ref<WorldText> text = object->IsActive() ? object->Get<WorldText>() : nullptr;
        if (text && text->IsRunning() && IsVisibleInWorld(*object)) texts.push_back({object, WithoutTags(text->text)});
    }
    std::erase_if(texts, [](const ShownText& shown) { return shown.text.empty(); });
    return texts;
}

/// Those that read exactly so or, failing that, those that contain it.
Objects WithText(std::string_view wanted) {
    Objects exact, partial;
    for (const auto& [object, text] : VisibleTexts()) {
        // With 'Play' and 'Play again' in view, 'Play' finds only the first, while 'again' finds
        // the second as a partial match.
        if (text.find(wanted) != text.npos) (text == wanted ? exact : partial).push_back(object);
    }
    return exact.empty() ? partial : exact;
}

bool IsWorldButton(const Ref<Collider>& collider) {
    return collider && collider->IsRunning() && collider->IsRaysOnly();
}

Aim AimAtCollider(const Collider& collider) {
    const Object& object = collider.Owner();
    // Aims at the middle of the collider, which may lie off screen even when the position of its
    // object does not.
    const std::optional<Vec2> point = OnScreen(object.LocalToWorld(collider.Center()));
    if (!point) return {.obstacle = "is outside the view"};
    Ref<Object> cover = Element::At(*point);
    const auto hit = Physics::Raycast(Camera::Main()->ScreenToRay(*point), kRayLength, object.layer);
    // An interface element at the point takes precedence; otherwise what the ray hits is the
    // cover, unless it is the object itself. A ray that hits nothing leaves the point free.
    if (!cover && hit && &hit->collider->Owner() != &object) cover = hit->collider->Owner();
    return cover ? Aim{.obstacle = "is covered by " + cover->Path()} : Aim{point};
}

Aim AimInWorld(const Object& object) {
    std::vector<Ref<Collider>> colliders = object.GetAllInChildren<Collider>();
    // Looked for only when there is no collider below. It may be null, which IsWorldButton
    // rejects.
    if (colliders.empty()) colliders.push_back(object.GetInParents<Collider>());
    const auto button = std::ranges::find_if(colliders, IsWorldButton);
    return button == colliders.end() ? Aim{.obstacle = "has no rays-only collider"} : AimAtCollider(**button);
}

Aim AimInInterface(const Object& object) {
    // `object` must have an element in this list, since `own` is used without a test. The list is
    // unfiltered so that a taker can be placed in the drawing order even if VisibleElements would
    // drop it.
    std::vector<Element> elements;
    Element::ListAll(elements);
    const auto own = std::ranges::find(elements, &object, &Element::object);
    // What is drawn later takes the press away, unless it is a control inside a mere holder.
    const auto covers = [&](const Object& taker) {
        // Iterators compare by position in the list. A button drawn over a plain panel but inside
        // it does not cover the panel, whereas one drawn over a control does, inside it or not.
        return std::ranges::find(elements, &taker, &Element::object) > own &&
               (own->parts.handlesPointer || !taker.IsInside(object));
    };
    // Stays so if no probe lies within both the screen and the clip; otherwise it ends up naming
    // the last cover found.
    Aim aim{.obstacle = "is outside the view"};
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // A share of 0.25 in an area 200 wide lies 50 from its left edge, before the transform
            // to the screen.
            const Vec2 point = own->transform(own->area.min + own->area.Size() * Vec2(x, y));
            if (!WholeScreen().Contains(point) || (own->clip && !own->clip->Contains(point))) continue;
            const Ref<Object> taker = Element::At(point);
            if (!taker || !covers(*taker)) return {point};
            aim.obstacle = "is covered by " + taker->Path();
        }
    }
    return aim;
}

// Works from the innermost scroll view outwards, so nested ones are all asked to reveal the
// widget. Without a widget nothing moves.
void ScrollIntoSight(const Object& object) {
    const Ref<Widget> widget = object.GetInParents<Widget>();
    for (Ref<Object> above = object.Parent(); above && widget; above = above->Parent()) {
        if (const Ref<ScrollView> view = above->Get<ScrollView>()) view->Reveal(*widget);
    }
}

bool IsShown(const Object& object, const std::vector<Element>& visibleElements) {
    return std::ranges::find(visibleElements, &object, &Element::object) != visibleElements.end() ||
           IsVisibleInWorld(object);
}

Objects VisibleAmong(Objects objects) {
    const std::vector<Element> elements = VisibleElements();
    std::erase_if(objects, [&](const Ref<Object>& object) { return !IsShown(*object, elements); });
    return objects;
}

/// Those on the path in the order of the scene until `visit` returns true, and of "B[2]" only the second active B.
template <class Visit>
void WalkPath(std::string_view path, Visit visit) {
    std::optional<int> ordinal;
    if (const size_t bracket = path.rfind('['); bracket != path.npos && path.ends_with(']')) {
        // For B[2] the bracket is at 1 and the length is 4, so one character, the 2, is parsed.
        // What is not a number counts as 0, and an ordinal below 1 finds nothing.
        ordinal = ParseInt(path.substr(bracket + 1, path.size() - bracket - 2)).value_or(0);
        if (*ordinal < 1) return;
        path = path.substr(0, bracket);
    }
    const std::vector<std::string_view> names = path.empty() ? std::vector<std::string_view>{} : Split(path, "/");
    int actives = 0;
    WalkScene([&](const Ref<Object>& object) {
        if (!HasPath(*object, names)) return false;
        if (!ordinal) return visit(object);
        // The order matters: an inactive object stops at the first test and is not counted.
        if (!object->IsActive() || ++actives < *ordinal) return false;
        visit(object);
        return true;
    });
}

// Takes only objects that passed VisibleAmong: for one in the world, OnScreen is dereferenced and
// must hold a point.
float DistanceFromMiddle(const Ref<Object>& object) {
    const Vec2 point =
        IsInInterface(*object) ? Placement::Of(*object).ScreenRect().Center() : *OnScreen(object->Position());
    return glm::distance(point, WholeScreen().Center());
}

std::vector<Ref<Collider>> WorldButtons() {
    std::vector<Ref<Collider>> buttons;
    for (const Ref<Object>& object : AllObjects()) {
        // A tree's crown takes rays too, but only to fade when it hides the player.
        if (object->layer != Layers::Tree && IsWorldButton(object->Get<Collider>()) && IsVisibleInWorld(*object))
            buttons.push_back(object->Get<Collider>());
    }
    return buttons;
}

std::string DescribeAim(const Aim& aim) {
    return aim.point ? fmt::format("at {:.0f} {:.0f}", aim.point->x, aim.point->y) : aim.obstacle;
}

}  // namespace

Objects AllObjects() {
    Objects all;
    WalkScene([&](const Ref<Object>& object) {
        all.push_back(object);
        return false;
    });
    return all;
}

Objects Named(std::string_view path) {
    Objects found;
    WalkPath(path, [&](const Ref<Object>& object) {
        found.push_back(object);
        return false;
    });
    return found;
}

// Each slot is filled once, and the walk stops as soon as `active` is set. If no active object is
// accepted, the walk runs to its end; if nothing is accepted at all, the result is null.
Ref<Object> First(std::string_view path, const std::function<bool(const Object&)>& accept) {
    Ref<Object> active, inactive;
    WalkPath(path, [&](const Ref<Object>& object) {
        Ref<Object>& slot = object->IsActive() ? active : inactive;
        if (!slot && (!accept || accept(*object))) slot = object;
        return static_cast<bool>(active);
    });
    return active ? active : inactive;
}

bool IsVisible(std::string_view path) {
    const std::vector<Element> elements = VisibleElements();
    return static_cast<bool>(First(path, [&](const Object& object) { return IsShown(object, elements); }));
}

bool ShowsText(std::string_view part) {
    return !WithText(part).empty();
}

// Nothing is scrolled here, so a control out of sight in a scroll view is listed with the reason
// why it cannot be pressed yet.
std::string Describe() {
    std::string lines = fmt::format("scene   {}\n", Scenes::Current());
    for (const Element& element : VisibleElements()) {
        if (!element.parts.handlesPointer) continue;
        const bool dimmed = element.parts.button && !element.parts.button->interactable;
        lines += fmt::format("control {} {}{}\n", element.object->Path(), DescribeAim(AimInInterface(*element.object)),
                             dimmed ? " (disabled)" : "");
    }
    for (const Ref<Collider>& button : WorldButtons()) {
        lines += fmt::format("world   {} {}\n", button->Owner().Path(), DescribeAim(AimAtCollider(*button)));
    }
    for (const auto& [object, text] : VisibleTexts()) {
        lines += fmt::format("text    {} \"{}\"\n", object->Path(), ReplaceAll(text, "\n", "\\n"));
    }
    return lines;
}

Aim AimAt(const Word& target) {
    const Objects matches = target.quoted ? WithText(target.text) : Named(target.text);
    Objects candidates = VisibleAmong(matches);
    // Distances are taken before any scrolling, and equals keep their order.
    std::ranges::stable_sort(candidates, {}, DistanceFromMiddle);

    std::string obstacle;
    for (const Ref<Object>& object : candidates) {
        ScrollIntoSight(*object);
        const Aim aim = IsInInterface(*object) ? AimInInterface(*object) : AimInWorld(*object);
        if (aim.point) return aim;
        // Only the first reason is kept, that of the candidate nearest to the middle.
        if (obstacle.empty()) obstacle = object->Path() + ' ' + aim.obstacle;
    }
    if (matches.empty()) obstacle = (target.quoted ? "no visible text reads " : "no object is named ") + target.text;
    return {.obstacle = obstacle.empty() ? target.text + " is hidden or outside the view" : obstacle};
}

Aim AimAtButtonOf(const Object& thing, std::string_view name) {
    for (const Ref<Collider>& button : thing.GetAllInChildren<Collider>()) {
        if (button->Owner().name == name && IsWorldButton(button)) return AimAtCollider(*button);
    }
    return {.obstacle = fmt::format("{} shows no {}", thing.Path(), name)};
}

std::vector<Button> ReachableButtons() {
    std::vector<Button> buttons;
    for (const Element& element : VisibleElements()) {
        const Vec2 middle = element.ScreenRect().Center();
        // Only the middle counts here, and the element found there must be this very one.
        if (element.parts.handlesPointer && Element::At(middle) == element.object)
            buttons.push_back({element.object->name, middle});
    }
    for (const Ref<Collider>& button : WorldButtons()) {
        if (const std::optional<Vec2> point = AimAtCollider(*button).point)
            buttons.push_back({button->Owner().name, *point});
    }
    return buttons;
}

}  // namespace drive::View
