/*
 * Evaluates what a script says about the game: reads a component's field as text, compares it, and
 * holds the tables of commands, conditions and values. Holds decides a whole condition; it tries
 * `not`, quoted text and a named condition before it falls back on a comparison, whose left side
 * Read takes from a named value or from ReadField. ReadField searches by path and ReadBelow down a
 * subtree, but both get their values through ReadingsOf. Named conditions pass their findings to
 * Holds through the one string in Finding.
 */
#include "drive/Vocabulary.h"

#include <compare>

#include <fmt/format.h>

#include "drive/View.h"
#include "engine/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/scene/ComponentRegistry.h"

namespace drive {
namespace {

using engine::Fields;
using engine::Object;
using engine::Ref;

engine::Component* ComponentOf(const Object& object, std::string_view type) {
    for (const auto& component : object.Components()) {
        // Spelling out the name of every type in the scene would be slow; the mangled name rules most of them out.
        const engine::Component& candidate = *component;
        const std::type_info& id = typeid(candidate);
        // The substring test alone would take a WorldText for a Text, so the exact name decides.
        if (std::string_view(id.name()).find(type) != type.npos && engine::TypeName(id) == type) return component.get();
    }
    return nullptr;
}

std::optional<Fields::Readings> ReadingsOf(const Object& object, std::string_view type) {
    // Object is not looked up as a component: every object has these readings, so a search for
    // this type accepts any object.
    if (type == "Object") {
        const engine::Vec3 position = object.Position();
        return Fields::Readings{{"x", engine::FormatFloat(position.x)},
                                {"y", engine::FormatFloat(position.y)},
                                {"z", engine::FormatFloat(position.z)},
                                {"active", object.IsActive() ? "true" : "false"},
                                {"children", std::to_string(object.Children().size())}};
    }
    if (engine::Component* component = ComponentOf(object, type)) return Fields::Inspect(*component);
    return {};
}

std::string Listed(const Fields::Readings& readings) {
    std::string list;
    for (const auto& [key, value] : readings) list += fmt::format("\n    {} = {}", key, value);
    return list;
}

std::optional<std::string> ReadField(std::string_view term) {
    const size_t colon = term.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole term is split. `Player:Object.x` gives
    // the path Player, the type Object and the field x.
    const std::vector<std::string_view> typeAndField = engine::Split(term.substr(colon + 1), ".");
    if (typeAndField.size() != 2) throw Failure(fmt::format("'{}' is no condition, value or Type.field", term));

    const std::string_view type = typeAndField[0], field = typeAndField[1];
    const Ref<Object> object =
        View::First(colon == term.npos ? "" : term.substr(0, colon),
                    [&](const Object& candidate) { return type == "Object" || ComponentOf(candidate, type); });
    if (!object) return {};
    // Never empty, because the search let through only an object that has this type.
    const Fields::Readings readings = *ReadingsOf(*object, type);
    if (field == "*") return Listed(readings);
    if (const auto found = readings.find(field); found != readings.end()) return found->second;
    throw Failure(fmt::format("{} has no field '{}', only:{}", type, field, Listed(readings)));
}

bool Compare(const std::string& actual, const std::string& relation, const std::string& expected) {
    if (relation == "contains") return actual.find(expected) != actual.npos;
    // When both sides parse they are compared as numbers, so 10 > 9 and 1 == 1.0 hold. Otherwise
    // == and != compare the text, and the four orderings are false, since unordered is neither
    // less, equal nor greater.
    const std::optional<float> left = engine::ParseFloat(actual), right = engine::ParseFloat(expected);
    const bool equal = left && right ? *left == *right : actual == expected;
    if (relation == "==") return equal;
    if (relation == "!=") return !equal;
    const std::partial_ordering order = left && right ? *left <=> *right : std::partial_ordering::unordered;
    if (relation == "<") return order < 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">") return order > 0;
    if (relation == ">=") return order >= 0;
    throw Failure("unknown comparison '" + relation + "'");
}

}  // namespace

std::optional<std::string> ReadBelow(const engine::Object& root, std::string_view typeAndField) {
    const std::vector<std::string_view> parts = engine::Split(typeAndField, ".");
    if (parts.size() != 2) throw Failure(fmt::format("'{}' is no Type.field", typeAndField));
    // The first object with the component settles it: if the field is missing this throws rather
    // than looking further down.
    if (const std::optional<Fields::Readings> readings = ReadingsOf(root, parts[0])) {
        const auto found = readings->find(parts[1]);
        if (found == readings->end()) {
            throw Failure(fmt::format("{} has no field '{}', only:{}", parts[0], parts[1], Listed(*readings)));
        }
        return found->second;
    }
    for (const Ref<Object>& child : root.Children()) {
        if (std::optional<std::string> value = ReadBelow(*child, typeAndField)) return value;
    }
    return {};
}

std::string& Finding() {
    static std::string finding;
    return finding;
}

const Vocabulary& Vocabulary::Get() {
    // Built on the first call. None of the functions called here may call Get itself, as
    // re-entering the initialisation of a static is undefined.
    static const Vocabulary whole = [] {
        Vocabulary vocabulary;
        AddInputCommands(vocabulary);
        AddCheckingCommands(vocabulary);
        AddMonkeyCommand(vocabulary);
        AddGameCommands(vocabulary);
        AddWalkingCommands(vocabulary);
        AddErrandCommands(vocabulary);
        AddMemoryCommands(vocabulary);
        AddOnlineCommands(vocabulary);
        return vocabulary;
    }();
    return whole;
}

bool Vocabulary::Holds(Words& words, std::string& seen) const {
    // A comparison with a missing object is false, so `not` in front of it makes it true.
    if (words.Accept("not")) return !Holds(words, seen);
    if (words.Peek().quoted) return View::ShowsText(words.Text());
    if (const auto condition = conditions.find(words.Peek().text); condition != conditions.end()) {
        words.Next();
        Finding().clear();
        const bool holds = condition->second(words);
        seen = std::exchange(Finding(), {});
        return holds;
    }
    const std::optional<std::string> actual = Read(words);
    // Both words are taken even if there is no value, so the same words are used up whatever the
    // outcome.
    const std::string& relation = words.Text();
    const std::string& expected = words.Text();
    seen = actual ? "it is " + *actual : "nothing has that component";
    return actual && Compare(*actual, relation, expected);
}

std::optional<std::string> Vocabulary::Read(Words& words) const {
    const std::string& name = words.Text();
    const auto value = values.find(name);
    return value != values.end() ? value->second(words) : ReadField(name);
}

}  // namespace drive
