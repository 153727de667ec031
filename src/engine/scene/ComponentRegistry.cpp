/*
 * Keeps component types under the short names that TypeName cuts from their C++ names, so that
 * Find can look them up by text.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

namespace engine {

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

void ComponentRegistry::Add(Type type) {
    const auto [entry, added] = types.emplace(TypeName(type.id), type);
    // Adding the same type again changes nothing; two types that share a short name throw.
    if (!added && entry->second.id != type.id) throw std::logic_error("two components are named " + entry->first);
}

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // In `engine::Lamp` this is 7, so the name starts at 8: `Lamp`.
    const size_t colon = name.rfind(':');
    return std::string(colon == name.npos ? name : name.substr(colon + 1));
}

}  // namespace engine
