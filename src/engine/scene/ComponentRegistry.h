#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

/// The component types that templates may name. Each folder has one function that adds its own.
class ComponentRegistry {
public:
    struct Type {
        std::unique_ptr<Component> (*make)();
        Callbacks callbacks;
        std::type_index id;
    };

    /// Templates name a type as the code does, without its namespace: `registry.Add<Lamp, Door>()`.
    template <class... T>
    void Add() {
        (Add({[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, CallbacksOf<T>(), typeid(T)}), ...);
    }
    const Type* Find(std::string_view name) const;

    /// For tools that only look at templates: a component of a type that was not added is left out, not refused.
    void SkipUnknown() { skipsUnknown = true; }
    bool SkipsUnknown() const { return skipsUnknown; }

private:
    void Add(Type type);

    std::map<std::string, Type, std::less<>> types;
    bool skipsUnknown = false;
};

/// A type's name without its namespaces.
std::string TypeName(std::type_index type);

}  // namespace engine
