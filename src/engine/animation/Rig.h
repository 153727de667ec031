#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/animation/ClipSet.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class Renderer;

/// The objects that a set of clips moves, with their resting poses. It writes only what a clip changes, so scripts
/// keep the rest of each object to themselves.
class Rig {
public:
    Rig() = default;
    /// Takes the objects below `root`, as they are now, to be at rest.
    Rig(Object& root, const ClipSet& clips);

    /// Remembers the present pose as the one that Show blends from.
    void BeginBlend();
    /// No clip is the resting pose. `blend` runs from 0, the remembered pose, to 1.
    void Show(const AnimationClip* clip, float seconds, float blend);

private:
    /// Relative to rest.
    struct Pose {
        Vec2 offset{0}, scale{1};
        float rotation = 0, alpha = 1;
        std::optional<bool> visible;

        void Sample(const AnimationClip::Track& track, float seconds);
        void BlendFrom(const Pose& earlier, float share);
    };
    struct Part {
        Ref<Object> object;
        std::vector<Ref<Renderer>> renderers;
        Vec3 restPosition{0}, restScale{1};
        float restRotation = 0;
        bool restVisible = true;
        Pose earlier, shown, wanted;

        void Apply();
    };

    void ApplyFades();

    std::vector<Part> parts;  ///< One for each of the set's targets.
};

}  // namespace engine
