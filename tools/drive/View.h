#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "engine/scene/Object.h"

/// The running game as a player sees it. What a scroll view could bring into sight counts as visible.
namespace drive::View {

using Objects = std::vector<engine::Ref<engine::Object>>;

Objects AllObjects();
/// The components of this type on active objects.
template <class T>
std::vector<engine::Ref<T>> AllActive() {
    std::vector<engine::Ref<T>> found;
    for (const engine::Ref<engine::Object>& object : AllObjects()) {
        if (const engine::Ref<T> component = object->Get<T>(); component && object->IsActive())
            found.push_back(component);
    }
    return found;
}
/// Active or not. "A/B" is a B somewhere below an A, and "B[2]" the second active B in the order of the scene.
Objects Named(std::string_view path);
/// Of those on the path (an empty one is every object) the first in the order of the scene that `accept` takes,
/// an active one before any inactive one. The walk ends at the first active one, so ask this rather than `Named`
/// when one will do: a large land has a great many objects.
engine::Ref<engine::Object> First(std::string_view path, const std::function<bool(const engine::Object&)>& accept = {});
bool IsVisible(std::string_view path);
/// Some visible text, in the interface or the world, contains this. Tags do not count.
bool ShowsText(std::string_view part);
/// One line for every visible control, text and in-world button.
std::string Describe();

/// Where to press, or why that cannot be done.
struct Aim {
    std::optional<engine::Vec2> point;
    std::string obstacle;
};

/// At an object by its path or, when the word is quoted, by its text. Of several it takes the one nearest to the
/// middle of the view that is not covered, and scrolls it into sight.
Aim AimAt(const Word& target);
/// At the in-world button of that name that belongs to this very thing.
Aim AimAtButtonOf(const engine::Object& thing, std::string_view name);

struct Button {
    std::string name;
    engine::Vec2 point;
};

/// Every control and in-world button that a press would reach now.
std::vector<Button> ReachableButtons();

}  // namespace drive::View
