/*
 * Keeps the tree of objects, its activity and its transforms. Changes to the tree go through Link,
 * and Wake then passes activity down and refreshes the components it affects. Transforms are
 * worked out lazily: setters only mark the subtree as moved, and the next read calls Place, which
 * reads the parent first. Moves made within a fixed step also note where they began, from which
 * DrawnPosition blends.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// The sine and cosine of 45 degrees. It gives the picture axes unit length, so the transpose of
// their matrix is also its inverse, which SetPosition relies on.
constexpr float kLean = std::numbers::sqrt2_v<float> / 2;
/// The camera's right, up and forward: the axes along which the parts of a picture are placed.
const glm::mat3 kPictureAxes(1, 0, 0, 0, kLean, kLean, 0, -kLean, kLean);
/// A longer move within one step is a jump, and is not smoothed.
constexpr float kLongestStride = 1.5f;

// Scale applies first, then the rotation about z, then the yaw about y. A yaw of 90 turns local x
// to (0, 0, -1).
glm::mat3 LocalAxes(float yaw, float rotation, Vec3 scale) {
    glm::mat3 axes(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z);
    if (rotation != 0) {
        const float c = std::cos(glm::radians(rotation)), s = std::sin(glm::radians(rotation));
        axes = glm::mat3(c, s, 0, -s, c, 0, 0, 0, 1) * axes;
    }
    if (yaw != 0) {
        const float c = std::cos(glm::radians(yaw)), s = std::sin(glm::radians(yaw));
        axes = glm::mat3(c, 0, -s, 0, 1, 0, s, 0, c) * axes;
    }
    return axes;
}

}  // namespace

Object::Object(SharedText name, ObjectId id) : name(name), id(id) {}

Object::~Object() = default;

Ref<Object> Object::Create(SharedText name, Ref<Object> parent) {
    Object& object = Stage::Get().NewObject(name);
    // Needed even without a parent: `activeInTree` starts as false, and the Wake in SetParent
    // turns it on.
    object.SetParent(parent);
    return object;
}

void Object::Destroy() {
    Stage::Get().Doom(*this);
}

void Object::DestroyChildren() {
    for (const Ref<Object>& child : children) child->Destroy();
}

std::string Object::Path() const {
    return parent ? parent->Path() + '/' + name : name.Text();
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Wake();
}

void Object::Wake() {
    // The whole subtree has its new flags before the first callback runs, and callbacks that
    // change the tree cannot disturb the walk.
    std::vector<Ref<Component>> affected;
    RefreshActive(affected);
    for (const Ref<Component>& component : affected) component->Refresh();
}

void Object::RefreshActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInTree);
    // Children depend on their parent's state alone, so where that stays the same the walk can
    // stop.
    if (std::exchange(activeInTree, active) == active) return;
    for (const auto& component : components) affected.emplace_back(*component);
    for (const Ref<Object>& child : children) child->RefreshActive(affected);
}

Component& Object::Attach(std::unique_ptr<Component> component, Callbacks callbacks) {
    component->owner = this;
    component->callbacks = callbacks;
    return *components.emplace_back(std::move(component));
}

void Object::Link(Ref<Object> newParent) {
    // A cycle would make Path, Place and the other walks up the parents endless.
    if (newParent == this || (newParent && newParent->IsInside(*this))) {
        throw std::logic_error(Path() + " cannot be put inside itself");
    }
    if (parent) std::erase(parent->children, Ref<Object>(this));
    if (bool(parent) != bool(newParent)) Stage::Get().Reparented();
    parent = newParent;
    if (parent) parent->children.emplace_back(this);
    // `positionBeforeStep` was measured under the old parent, so blending from it would be wrong.
    movedInStep = -1;
    MarkMoved();
}

void Object::SetParent(Ref<Object> newParent) {
    Link(newParent);
    Wake();
}

void Object::SetParentInPlace(Ref<Object> newParent) {
    const Vec3 position = Position();
    Link(newParent);
    SetPosition(position);
    // Within a step, SetPosition may have noted the move again, with a local position from before
    // it as the start.
    movedInStep = -1;
    Wake();
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    std::vector<Ref<Object>>& siblings = parent->children;
    std::erase(siblings, Ref<Object>(this));
    // The size is taken after the erase: of three siblings two remain, so an index of 5 becomes 2,
    // the end.
    siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Goes through the descendants level by level, so the nearest match wins. For "A/B" each A found
// is searched for a B, and if it has none the walk goes on to the next A.
Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Ref<Object>& child : queue[i]->children) {
            if (child->name == first) {
                if (slash == path.npos) return child;
                if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
            }
            if (!child->children.empty()) queue.push_back(child.Get());
        }
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsInside(ancestor));
}

void Object::SetPosition(Vec3 position) {
    if (!parent) return SetLocalPosition(position);
    Vec3 offset = position - parent->Position();
    // Undoes OffsetInWorld in reverse order: first the picture's lean, then the parent's axes.
    if (inPicture) offset = glm::transpose(kPictureAxes) * offset;
    const glm::mat3& axes = parent->Axes();
    // Under a parent shrunk to nothing no local position leads there; unscaled is right once it has its size again.
    SetLocalPosition(std::abs(glm::determinant(axes)) > 1e-12f ? glm::inverse(axes) * offset : offset);
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    // One infinite or NaN coordinate makes the sum so too, so a single test covers all three.
    if (!std::isfinite(position.x + position.y + position.z)) throw std::domain_error(Path() + " was moved nowhere");
    // Only the first move of a step saves the old position, so several moves in one step blend
    // from where the step began. A move outside a step is shown at once.
    if (!gameClock.inStep) {
        movedInStep = -1;
    } else if (std::exchange(movedInStep, gameClock.step) != gameClock.step) {
        positionBeforeStep = localPosition;
    }
    localPosition = position;
    MarkMoved();
}

void Object::SetScale(Vec3 newScale) {
    if (std::exchange(scale, newScale) != newScale) MarkMoved();
}

void Object::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) MarkMoved();
}

void Object::SetYaw(float degrees) {
    if (std::exchange(yaw, degrees) != degrees) MarkMoved();
}

void Object::SetInPicture(bool value) {
    if (std::exchange(inPicture, value) != value) MarkMoved();
}

const Object& Object::Anchor() const {
    return IsInPicture() ? parent->Anchor() : *this;
}

Vec3 Object::DrawnPosition() const {
    Vec3 position = Position();
    // Parents count too: a child that stood still in a moving parent must be drawn as late as the
    // parent.
    for (const Object* object = this; object; object = object->parent.Get()) {
        if (object->movedInStep != gameClock.step) continue;
        const Vec3 back = object->OffsetInWorld(object->positionBeforeStep - object->localPosition);
        // After a move of 0.5 with a StepShare of 0.25, the object is drawn 0.375 behind its
        // position.
        if (glm::length(back) < kLongestStride) position += back * (1 - gameClock.StepShare());
    }
    return position;
}

void Object::MarkMoved() {
    // Reading a child places its parents, so everything below a marked object is marked already.
    if (std::exchange(moved, true)) return;
    for (const auto& component : components) {
        if (component->callbacks.moved) component->OnMoved();
    }
    for (const Ref<Object>& child : children) child->MarkMoved();
}

// Turns and scales an offset without adding the parent's position, so it serves both for places
// and for differences between them.
Vec3 Object::OffsetInWorld(Vec3 local) const {
    if (!parent) return local;
    const Vec3 offset = parent->Axes() * local;
    return inPicture ? kPictureAxes * offset : offset;
}

void Object::Place() const {
    world = {OffsetInWorld(localPosition), LocalAxes(yaw, rotation, scale)};
    // The offset has been through the parent's axes already, so only its position is added: local
    // x 3 under a parent at x 1 with scale 2 gives 7. The picture's lean bends the offset only,
    // never the axes handed down.
    if (const Object* above = parent.Get()) world = {above->Position() + world.position, above->Axes() * world.axes};
    moved = false;
}

}  // namespace engine
