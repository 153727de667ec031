#pragma once

#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class Fields;
class SpriteRenderer;
}  // namespace engine

/// What the survivor carries in his arms, the child among it, and the ghost of a thing that he is placing, which is
/// either what he carried or something new that he builds.
class Carrying {
public:
    /// The picture of the load, under the survivor's own name.
    void Bind(engine::Fields& field);

    /// The thing carried, or the ghost.
    engine::Ref<engine::Object> Thing() const { return thing; }
    /// The carried thing's name tag; empty for none.
    const std::string& Tag() const { return tag; }
    bool CarriesChild() const { return child; }
    /// Placing a ghost.
    bool IsPlacing() const { return placing; }

    /// Lifts a thing of the world, which stands still and out of sight while he carries it.
    void Lift(engine::Ref<engine::Object> obj);
    void TakeChild() { child = true; }
    /// Says whether he had the child.
    bool LetGoOfChild() { return std::exchange(child, false); }
    /// The picture in his arms, and none again.
    void ShowLoad(engine::Sprite sprite, float scale);
    void ClearLoad();
    /// The load shows faintly while he looks for its place.
    void ShowFaint(bool faint);

    /// Holds a new thing in front of him as a ghost.
    void HoldNew(engine::Ref<engine::Object> obj) { thing = obj; }
    /// Sets the ghost at `pos` and starts placing it.
    void HoldGhostAt(engine::Vec3 pos);
    void StopPlacing() { placing = false; }
    bool CheckCanDrop() const;
    /// The ghost goes back to what it was, and a new one is forgotten.
    void TakeBackGhost();
    void ForgetNew() { thing = nullptr; }
    /// Puts the carried thing where its ghost stands.
    void PutDown();
    /// Empty-handed again.
    void Forget() { thing = nullptr, tag.clear(); }
    /// The new thing stands where its ghost was.
    void Build();

private:
    engine::Ref<engine::Object> thing;
    std::string tag;
    bool child = false;
    bool placing = false;
    engine::Ref<engine::SpriteRenderer> picture;
};
