#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

std::vector<Entity::Slot> Entity::slots(1);
std::vector<std::uint32_t> Entity::freeSlots;

Entity::Entity() {
    if (freeSlots.empty()) {
        handle.slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        handle.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[handle.slot].entity = this;
    handle.generation = slots[handle.slot].generation;
}

Entity::~Entity() {
    Slot& slot = slots[handle.slot];
    slot.entity = nullptr;
    // A slot that has used up its generations is retired, so that no old Ref can ever match again.
    if (++slot.generation != 0) freeSlots.push_back(handle.slot);
}

void Entity::ThrowNone(const std::type_info& type) {
    throw std::logic_error("used a reference to " + TypeName(type) + " that is none");
}

}  // namespace engine
