#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

std::vector<Entity*> Entity::slots(1);
std::vector<Handle> Entity::freeSlots;

Entity::Entity() {
    if (freeSlots.empty()) {
        handle = {.slot = static_cast<std::uint32_t>(slots.size()), .generation = 1};
        slots.emplace_back();
    } else {
        handle = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[handle.slot] = this;
}

Entity::~Entity() {
    slots[handle.slot] = nullptr;
    // A slot that has used up its generations is retired, so that no old Ref can ever match again.
    if (const std::uint32_t next = handle.generation + 1; next != 0) freeSlots.push_back({handle.slot, next});
}

void Entity::ThrowNone(const std::type_info& type) {
    throw std::logic_error("used a reference to " + TypeName(type) + " that is none");
}

}  // namespace engine
