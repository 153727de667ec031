#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SharedText.h"

namespace engine {

using ObjectId = std::int64_t;

/// A node of the scene: a name, a transform, children and components. The scene owns it; keep a Ref.
class Object final : public Entity {
public:
    ~Object() override;

    /// A new, empty, active object. Most objects come from templates instead: see Instantiate.
    static Ref<Object> Create(SharedText name, Ref<Object> parent = {});
    /// Takes effect, with all children, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }

    /// Held by every object of a template alike.
    SharedText name;
    SharedText tag;
    SharedText layer;  ///< What rays select by.
    /// Positive, at most 16 digits, never reused, and distinct between two running games.
    ObjectId Id() const { return id; }
    /// "Root/Child/Grandchild", for messages.
    std::string Path() const;

    /// Calls back the components of the subtree at once, and deactivating ends their sequences.
    void SetActive(bool active);
    /// The object's own flag, whatever its parents say.
    bool IsActiveSelf() const { return activeSelf; }
    /// This object and all its parents are active.
    bool IsActive() const { return activeInTree; }

    Ref<Object> Parent() const { return parent; }
    /// Keeps the local transform, and becomes the last child. None makes it a root.
    void SetParent(Ref<Object> newParent);
    /// The same, but stays where it is in the world.
    void SetParentInPlace(Ref<Object> newParent);
    /// Walk a copy if the loop adds or moves children.
    const std::vector<Ref<Object>>& Children() const { return children; }
    /// Later siblings are drawn over earlier ones in the interface. The index is clamped.
    void SetSiblingIndex(int index);
    /// The nearest descendant with this name, active or not; "A/B" is a B somewhere below an A.
    Ref<Object> Find(std::string_view path) const;
    bool IsInside(const Object& ancestor) const;

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    /// A negative x mirrors the whole subtree, colliders too.
    Vec3 Scale() const { return scale; }
    void SetScale(Vec3 newScale);
    void SetScale(float uniform) { SetScale(Vec3(uniform)); }
    /// Anticlockwise as the player sees it.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    /// About the vertical axis; it turns colliders, ground art and the places of children.
    float Yaw() const { return yaw; }
    void SetYaw(float degrees);
    /// A part of its parent's picture (a limb, a fruit, a button): its local x and y run along the screen, not the
    /// ground, and it sorts at its parent's depth.
    bool IsInPicture() const { return inPicture && parent; }
    void SetInPicture(bool value);

    /// World rotation and scale: the columns are the local axes.
    const glm::mat3& Axes() const { return World().axes; }
    Vec3 LocalToWorld(Vec3 point) const { return Position() + Axes() * point; }
    /// The object whose ground position gives this one's depth: itself, unless it is in a picture.
    const Object& Anchor() const;
    /// Where it is drawn: between its last two fixed steps if those moved it. Rules never read this.
    Vec3 DrawnPosition() const;

    /// The first component that is a T, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// On this object or below it, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Adds a component with its default fields; on an active object it is created at once.
    template <class T>
    Ref<T> Add() {
        Component& added = Attach(std::make_unique<T>(), CallbacksOf<T>());
        added.Refresh();
        return Ref<T>(added.GetHandle());
    }

private:
    friend class Component;
    friend class Stage;
    friend class Builder;

    struct Placement {
        Vec3 position{0};
        glm::mat3 axes{1};
    };

    Object(SharedText name, ObjectId id);
    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const Ref<Object>& child : children) child->Collect(all);
    }
    Component& Attach(std::unique_ptr<Component> component, Callbacks callbacks);
    void Link(Ref<Object> newParent);
    void Wake();
    void RefreshActive(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    Vec3 OffsetInWorld(Vec3 local) const;
    const Placement& World() const {
        if (moved) Place();
        return world;
    }
    void Place() const;

    mutable Placement world;
    mutable bool moved = true;
    bool activeSelf = true;
    bool activeInTree = false;
    bool inPicture = false;
    bool doomed = false;
    bool kept = false;
    Vec3 localPosition{0};
    Vec3 scale{1};
    float rotation = 0;
    float yaw = 0;
    Vec3 positionBeforeStep{0};
    std::uint32_t stageIndex = 0;
    std::int64_t movedInStep = -1;
    ObjectId id;
    Ref<Object> parent;
    std::vector<Ref<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
Ref<T> Component::Get() const {
    return Owner().template Get<T>();
}

}  // namespace engine
