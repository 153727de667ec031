#include "engine/ui/Parts.h"

#include <unordered_map>

namespace engine {
namespace {

/// What the components of one type are to the interface.
struct Role {
    void (*note)(Parts&, Component&) = nullptr;
    bool handlesPointer = false;
};

template <class T>
void Match(Role& role, Component& component, T* Parts::*, void (*note)(Parts&, Component&)) {
    if (!role.note && dynamic_cast<T*>(&component)) role.note = note;
}

template <auto... members>
Role FindRole(Component& component) {
    Role role{.handlesPointer = dynamic_cast<PointerHandler*>(&component) != nullptr};
    (Match(role, component, members,
           [](Parts& parts, Component& found) {
               parts.*members = static_cast<std::remove_reference_t<decltype(parts.*members)>>(&found);
           }),
     ...);
    return role;
}

const Role& RoleOf(Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) {
        entry->second =
            FindRole<&Parts::widget, &Parts::canvas, &Parts::group, &Parts::mask, &Parts::worldAnchor, &Parts::text,
                     &Parts::picture, &Parts::button, &Parts::inputField, &Parts::scrollView, &Parts::stack>(component);
    }
    return entry->second;
}

}  // namespace

Parts::Parts(const Object& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            hasDisabledCanvas |= dynamic_cast<Canvas*>(component.get()) != nullptr;
            continue;
        }
        const Role& role = RoleOf(*component);
        if (role.note) role.note(*this, *component);
        handlesPointer |= role.handlesPointer;
    }
}

}  // namespace engine
