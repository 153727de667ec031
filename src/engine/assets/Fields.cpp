/*
 * Runs a component's Bind in one of two modes: loading takes values from a template node, and
 * inspecting collects the present values as text. While loading, each key that Bind asks for is
 * ticked off, and a key left over is an error, which catches misspelt fields. References are
 * searched for from the component's own object outwards, as far as the scope.
 */
#include "engine/assets/Fields.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Controls.h"

namespace engine {

// Exactly one of `values` and `readings` is set, and that decides the mode. The scope comes with
// the values.
Fields::Fields(Component& component, const Node* values, const Object* scope, Readings* readings)
    : component(component),
      values(values),
      scope(scope),
      readings(readings),
      taken(values ? values->AsMap().size() : 0) {}

void Fields::Load(Component& component, const Node& values, const Object& scope) {
    Fields fields(component, &values, &scope, nullptr);
    component.Bind(fields);
    fields.CheckAllTaken();
}

Fields::Readings Fields::Inspect(Component& component) {
    Readings readings;
    Fields fields(component, nullptr, nullptr, &readings);
    component.Bind(fields);
    return readings;
}

void Fields::OnClick(std::string_view key, std::function<void()> action) {
    // Connecting an action would be a change, which inspecting must not make.
    if (readings) return;
    Ref<Button> button;
    (*this)(key, button);
    // The value `none` leaves the button unset, and nothing is connected.
    if (button) button->SetAction(component, std::move(action));
}

const Node* Fields::Take(std::string_view key) {
    const Node* node = values->Find(key);
    // The flags run parallel to the map's items, so the node's offset among them is its index.
    if (node) taken[node - values->items.data()] = true;
    return node;
}

void Fields::CheckAllTaken() const {
    for (size_t i = 0; i < taken.size(); ++i) {
        const Node& node = values->items[i];
        if (!taken[i]) node.Fail(fmt::format("{} has no field '{}'", TypeName(typeid(component)), node.key));
    }
}

void Fields::Note(std::string_view key, std::string text) {
    readings->insert_or_assign(std::string(key), std::move(text));
}

Ref<Object> Fields::Named(std::string_view key) const {
    if (const Ref<Object> exact = component.Owner().Find(key)) return exact;
    std::string otherCase(key);
    // The character functions need a non-negative value, hence the cast. The key must not be
    // empty.
    const auto first = static_cast<unsigned char>(key.front());
    otherCase.front() = static_cast<char>(std::isupper(first) ? std::tolower(first) : std::toupper(first));
    return component.Owner().Find(otherCase);
}

Ref<Object> Fields::Lookup(const Node& node) const {
    std::string_view path = node.AsText();
    if (path == "none") return {};
    Ref<Object> from = component.Owner();
    if (path == ".") return from;
    while (path == ".." || path.starts_with("../")) {
        // Checked before each climb, so a path may reach the scope itself but not its parent.
        if (from == scope) node.Fail("'" + node.text + "' leaves the template");
        from = from->Parent();
        if (path == "..") return from;
        path.remove_prefix(std::string_view("../").size());
    }
    // The nearest match wins: first below this object, then below each ancestor in turn, up to and
    // including the scope.
    for (;; from = from->Parent()) {
        if (const Ref<Object> found = from->Find(path)) return found;
        if (from == scope) break;
    }
    // The scope itself can be meant too, by its own name, once nothing below it fits.
    if (from->name != path) node.Fail("no object is named '" + node.text + "'");
    return from;
}

const std::vector<Ref<Object>>& Fields::ChildrenOf(const Node& pattern) const {
    Node holder = pattern;
    holder.text.erase(holder.text.rfind('/'));
    return Lookup(holder)->Children();
}

void Fields::FailMissing(std::string_view key) const {
    values->Fail(fmt::format("{} of {} needs '{}': set that field, or name a fitting object so",
                             TypeName(typeid(component)), component.Owner().Path(), key));
}

void Fields::FailLacking(const Node& node, const std::type_info& type) {
    node.Fail(fmt::format("'{}' has no {}", node.text, TypeName(type)));
}

void Fields::LoadAsset(const Node& node, const std::function<void()>& load) {
    // Stands outside the try, so that a fault of its own isn't caught and wrapped again.
    node.AsText();
    try {
        load();
    } catch (const AssetError& error) {
        node.Fail(error.what());
    }
}

std::string Fields::DescribeNumbers(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) {
        if (!text.empty()) text += ", ";
        // Adding 0.0 turns a negative zero into plain 0. Seven digits hide the noise of a float
        // widened to double, so 0.1f reads as 0.1.
        text += number == std::floor(number) ? fmt::format("{:.0f}", number + 0.0) : fmt::format("{:.7g}", number);
    }
    return text;
}

std::string Fields::DescribeTarget(Handle handle) {
    const Entity* target = Entity::Resolve(handle);
    if (const auto* object = dynamic_cast<const Object*>(target)) return object->name;
    // An entity that is no Object is taken to be a Component, so a third kind would need its own
    // case. A handle that resolves to nothing reads as none.
    return target ? static_cast<const Component*>(target)->Owner().name : "none";
}

}  // namespace engine
