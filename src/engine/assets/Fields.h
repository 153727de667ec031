#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/assets/Node.h"
#include "engine/scene/Object.h"

namespace engine {

/// Sprites, sounds and clips: handles that a path names.
template <class T>
concept Asset = requires(const T& asset, std::string_view path) {
    T::Load(path);
    asset.Path();
};

/// Handed to Component::Bind, which lists its fields once:
///
///     void Lamp::Bind(engine::Fields& field) {
///         Furniture::Bind(field);
///         field("life", life);
///         field("flames", flames);
///         field.Optional("smoke", smoke);
///     }
///
/// A field may be a bool, int, float, string, Vec2, Vec3, Color, NAMED_ENUM, asset or Ref, a struct with its own Bind,
/// or a vector, array or optional of these. A value that the template leaves out keeps its default. A Ref that it
/// leaves out is the object below this one that is named like the field (the first letter in either case), or else this
/// object's own component of that type; finding neither is an error.
class Fields {
public:
    using Readings = std::map<std::string, std::string, std::less<>>;

    /// Sets a component's fields from a template. References are looked up no further out than `scope`.
    static void Load(Component& component, const Node& values, const Object& scope);
    /// The current values as text, for scripts and tests. A list reads as its length, a Ref as its object's name.
    static Readings Inspect(Component& component);

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (readings) return Note(key, Describe(value));
        if (const Node* node = Take(key)) return Read(*node, value);
        if constexpr (requires { value.GetHandle(); }) {
            if (!FindByName(key, value) && !FindOwn(value)) FailMissing(key);
        }
    }

    /// A reference that may stay none. The value `none` keeps it so although an object has its name.
    template <class T>
    void Optional(std::string_view key, Ref<T>& value) {
        if (readings) return Note(key, Describe(value));
        if (const Node* node = Take(key)) return Read(*node, value);
        FindByName(key, value);
    }

    /// Run-time state that scripts may read and templates may not set. Any value will do, also a computed one.
    template <class T>
    void State(std::string_view key, const T& value) {
        if (readings) Note(key, Describe(value));
    }

    /// True for Inspect, which must change nothing; false while a template is loaded.
    bool IsInspecting() const { return readings != nullptr; }
    /// Whether the template that is being loaded sets this field.
    bool Has(std::string_view key) const { return values && values->Find(key); }

    /// Connects the interface button that is named like the key, found as a reference is.
    void OnClick(std::string_view key, std::function<void()> action);

private:
    Fields(Component& component, const Node* values, const Object* scope, Readings* readings);

    const Node* Take(std::string_view key);
    void CheckAllTaken() const;
    void Note(std::string_view key, std::string text);
    Ref<Object> Named(std::string_view key) const;
    Ref<Object> Lookup(const Node& node) const;
    const std::vector<Ref<Object>>& ChildrenOf(const Node& pattern) const;
    [[noreturn]] void FailMissing(std::string_view key) const;
    [[noreturn]] static void FailLacking(const Node& node, const std::type_info& type);
    static void LoadAsset(const Node& node, const std::function<void()>& load);

    template <class T>
    static Ref<T> Pick(Ref<Object> object) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object ? object->Get<T>() : Ref<T>();
        }
    }
    template <class T>
    bool FindByName(std::string_view key, Ref<T>& value) {
        return static_cast<bool>(value = Pick<T>(Named(key)));
    }
    template <class T>
    bool FindOwn(Ref<T>& value) {
        if constexpr (!std::same_as<T, Object>) value = component.Get<T>();
        return static_cast<bool>(value);
    }

    void Read(const Node& node, Node& unread) { unread = node; }
    void Read(const Node& node, bool& value) { value = node.AsBool(); }
    void Read(const Node& node, int& value) { value = node.AsInt(); }
    void Read(const Node& node, float& value) { value = node.AsFloat(); }
    void Read(const Node& node, std::string& value) { value = node.AsText(); }
    void Read(const Node& node, Vec2& value) { value = node.AsVec2(); }
    void Read(const Node& node, Vec3& value) { value = node.AsVec3(); }
    void Read(const Node& node, Color& value) { value = node.AsColor(); }
    template <NamedEnum E>
    void Read(const Node& node, E& value) {
        const std::optional<E> parsed = ParseEnum<E>(node.AsText());
        if (!parsed) node.Fail("unknown name '" + node.text + "'");
        value = *parsed;
    }
    template <Asset T>
    void Read(const Node& node, T& value) {
        LoadAsset(node, [&] { value = node.AsText() == "none" ? T() : T::Load(node.text); });
    }
    template <class T>
    void Read(const Node& node, Ref<T>& value) {
        Point(value, Lookup(node), node);
    }
    template <class T>
    static void Point(Ref<T>& value, Ref<Object> object, const Node& node) {
        value = Pick<T>(object);
        if (object && !value) FailLacking(node, typeid(T));
    }
    template <class T>
    void Read(const Node& node, std::optional<T>& value) {
        Read(node, value.emplace());
    }
    template <class T>
    void Read(const Node& node, std::vector<T>& list) {
        list.clear();
        if constexpr (requires(T item) { item.GetHandle(); }) {
            if (node.text.ends_with("/*")) {
                for (const Ref<Object>& child : ChildrenOf(node)) Point(list.emplace_back(), child, node);
                return;
            }
        }
        for (const Node& item : node.AsList()) Read(item, list.emplace_back());
    }
    template <class T, size_t N>
    void Read(const Node& node, std::array<T, N>& list) {
        if (node.AsList().size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) Read(node.items[i], list[i]);
    }
    template <class T>
    void Read(const Node& node, T& group) requires requires(Fields& fields) {
        group.Bind(fields);
    }
    {
        Fields inner(component, &node, scope, nullptr);
        group.Bind(inner);
        inner.CheckAllTaken();
    }

    static std::string DescribeNumbers(std::initializer_list<double> numbers);
    static std::string DescribeTarget(Handle handle);
    template <class T>
    static std::string Describe(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (NamedEnum<T>) {
            return std::string(NameOf(value));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return DescribeNumbers({static_cast<double>(value)});
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::same_as<T, Vec2>) {
            return DescribeNumbers({value.x, value.y});
        } else if constexpr (std::same_as<T, Vec3>) {
            return DescribeNumbers({value.x, value.y, value.z});
        } else if constexpr (std::same_as<T, Color>) {
            return DescribeNumbers({value.r, value.g, value.b, value.a});
        } else if constexpr (Asset<T>) {
            return value ? std::string(value.Path()) : "none";
        } else if constexpr (requires { value.GetHandle(); }) {
            return DescribeTarget(value.GetHandle());
        } else if constexpr (requires { value.has_value(); }) {
            return value ? Describe(*value) : "none";
        } else if constexpr (requires { value.size(); }) {
            return std::to_string(value.size());
        } else {
            return {};
        }
    }

    Component& component;
    const Node* values;
    const Object* scope;
    Readings* readings;
    std::vector<bool> taken;
};

}  // namespace engine
