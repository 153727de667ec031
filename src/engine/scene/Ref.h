#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// Names a slot of the entity table. Generation 0 is never alive.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// What a Ref can point at: an object or a component. Main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle; }

    static Entity* Resolve(Handle handle) {
        Entity* entity = slots[handle.slot];
        return entity && entity->handle.generation == handle.generation ? entity : nullptr;
    }
    [[noreturn]] static void ThrowNone(const std::type_info& type);

private:
    /// What lives in each slot; an entity knows its own generation. A free slot is none, and waits in `freeSlots`
    /// with the generation that its next entity is to have.
    static std::vector<Entity*> slots;
    static std::vector<Handle> freeSlots;
    Handle handle;
};

/// The only way to keep hold of an object or a component. It owns nothing, reads as none once its target is gone,
/// and throws when none is dereferenced. A member may name a type that is only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : handle(target ? target->GetHandle() : Handle{}) {}
    template <std::derived_from<Entity> U>
    Ref(U& target) requires std::derived_from<U, T> : handle(target.GetHandle()) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::derived_from<U, T>) : handle(other.GetHandle()) {}
    /// Unchecked: the handle must be that of a T.
    explicit Ref(Handle handle) : handle(handle) {}

    explicit operator bool() const { return Entity::Resolve(handle) != nullptr; }
    /// Null for none. Use the pointer at once; never store it.
    T* Get() const { return static_cast<T*>(Entity::Resolve(handle)); }
    T& operator*() const {
        T* target = Get();
        if (!target) Entity::ThrowNone(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// None unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    Handle GetHandle() const { return handle; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Entity::Resolve(handle) == Entity::Resolve(other.GetHandle());
    }
    bool operator==(const Entity* other) const { return Entity::Resolve(handle) == other; }

private:
    Handle handle;
};

}  // namespace engine
