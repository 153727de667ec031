#pragma once

#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

namespace engine {

class Collider;
class Fields;
class Object;

/// The repeating callbacks that a component type has; the others cost it nothing.
struct Callbacks {
    bool step = false, frame = false, lateFrame = false, moved = false;
};

/// A behaviour on an object. Callbacks come in the order in which they are declared here. An exception that leaves
/// one is reported with the object's path and ends that call alone.
class Component : public Entity {
public:
    /// Lists the fields that templates may set, and scripts may read. Runs before anything else, also while inactive.
    /// Another component's fields may not be set yet: read them in OnBound.
    virtual void Bind(Fields&) {}
    /// Once every component of the template or scene is bound, also while inactive. Here a component may take what
    /// it needs from another's fields, whatever their order in the template.
    virtual void OnBound() {}
    /// Once, when the object first is active. Every field of its scene or template is bound by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame, and after every OnCreate of the scene.
    virtual void OnStart() {}
    /// Every fixed step of 0.02 s; none while the time scale is 0.
    virtual void OnStep() {}
    /// One of this object's own colliders met another, and at least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The same for two solids.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    /// This object's CharacterController ran into a solid during Move.
    virtual void OnControllerHit(Collider& /*other*/) {}
    virtual void OnFrame() {}
    /// A clip of this object's Animator passed a named event.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    /// After every OnFrame and every sequence of the frame.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Other objects of an ending scene can still be reached.
    virtual void OnDestroy() {}
    /// The transform changed for the first time since it was last read. For the engine's caches; only take a note.
    virtual void OnMoved() {}

    /// The object this component sits on. It outlives the component.
    Object& Owner() const { return *owner; }
    Vec3 Position() const;
    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const;

    /// A disabled component gets no steps, frames or contacts, and is not drawn. Its sequences go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }

    /// Runs a sequence to its first wait. It ends when the object is deactivated or destroyed, so on an inactive
    /// object it never begins.
    SequenceId Start(Sequence sequence);
    /// A sequence that waits game seconds and then makes one call.
    SequenceId After(float seconds, std::function<void()> action);
    /// Harmless when the sequence has ended.
    void Stop(SequenceId sequence);
    void StopSequences();

    /// Makes a call on this component's behalf, as the engine makes a callback.
    void Guarded(const std::function<void()>& call);

private:
    friend class Object;
    friend class Stage;
    friend class Builder;
    friend class Scheduler;

    void Refresh();
    void Report(const std::exception& fault) const;

    Object* owner = nullptr;
    Callbacks callbacks;
    Callbacks listed;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    int sequenceCount = 0;
};

template <class T>
constexpr Callbacks CallbacksOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    return {.step = !requires { requires std::same_as<decltype(&T::OnStep), Inherited>; },
            .frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
            .lateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; },
            .moved = !requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; }};
// clang-format on
}

/// A component that the rest of the game reaches through `T::instance`: the first one of its scene. It is set before
/// any OnCreate of that scene, even on an inactive object, and reads as none once the scene is gone.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Ref<T> instance;

protected:
    Singleton() {
        if (!instance) instance = Ref<T>(this->GetHandle());
    }
};

/// How a lower layer of the game reaches a component of a layer above it: `I::instance` names the first component of
/// its scene that implements the interface I. It is set and cleared as a Singleton's is; dereferencing none throws.
template <class I>
class Implementer {
public:
    explicit operator bool() const { return Get() != nullptr; }
    /// Null for none. Use the pointer at once; never store it.
    I* Get() const {
        Entity* target = Entity::Resolve(handle);
        return target ? cast(target) : nullptr;
    }
    I& operator*() const {
        I* target = Get();
        if (!target) Entity::ThrowNone(typeid(I));
        return *target;
    }
    I* operator->() const { return &**this; }

    /// Names `implementer`, unless one that is still there was named before.
    template <class C>
    requires std::derived_from<C, I> && std::derived_from<C, Entity>
    void Claim(C& implementer) {
        if (*this) return;
        handle = implementer.GetHandle();
        cast = [](Entity* target) -> I* { return static_cast<C*>(target); };
    }

private:
    Handle handle;
    I* (*cast)(Entity*) = nullptr;
};

/// A component that implements the interface I, which declares `static inline Implementer<I> instance`.
template <class I, class Base = Component>
class Implements : public Base, public I {
protected:
    Implements() { I::instance.Claim(*this); }
};

}  // namespace engine
