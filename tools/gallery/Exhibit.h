#pragma once

#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

struct ExhibitOptions {
    bool colliders = false;
    std::vector<std::string> shown, hidden;  ///< Names of objects to switch on and off.
    float pixelsPerWorldUnit = 0;            ///< 0 fits each exhibit to its cell.
};

/// A new inactive object, below which templates are built without waking.
engine::Ref<engine::Object> NewStand();
/// Switches the objects that the options name.
void ShowAndHide(engine::Object& root, const ExhibitOptions& options);

/// A template that is built but never awake, so that it can be drawn and posed without a game around it.
class Exhibit {
public:
    /// Throws AssetError.
    Exhibit(const std::string& path, const ExhibitOptions& options);
    /// Of objects that were built below an inactive one.
    Exhibit(engine::Ref<engine::Object> root, const ExhibitOptions& options);

    /// None if the template has no Animator.
    const engine::ClipSet& Clips() const { return clips; }
    void Pose(const engine::AnimationClip& clip, float seconds) { rig.Show(&clip, seconds, 1); }
    /// Widens the bounds to take in the present pose.
    void Measure();
    /// Shows just this, in world units along the screen.
    void SetBounds(const engine::Rect& shown) { bounds = shown; }
    /// In world units along the screen.
    engine::Vec2 Size() const { return bounds.Size(); }
    void Draw(engine::DrawList& list, const engine::Rect& area) const;

private:
    void Draw(engine::DrawList& list, const engine::View& view) const;

    ExhibitOptions options;
    engine::Ref<engine::Object> root;
    engine::ClipSet clips;
    engine::Rig rig;
    engine::Rect bounds;
};
