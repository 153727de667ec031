#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves the objects below it by keyframe clips, chosen by its parameters (see docs/assets.md). Parameters are game
/// state: any name may be set, reads back at once, is false or 0 until set, and is cleared by deactivation. Clips keep
/// time and fire their events whether or not anything is drawn.
class Animator : public Component {
public:
    /// Fields: `clips`, a path under Animations/; `speed`; `realTime`.
    void Bind(Fields& field) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInt(std::string_view parameter, int value);
    int GetInt(std::string_view parameter) const;

    /// The name of the clip that the parameters choose; empty if they choose none.
    const std::string& Clip() const;
    void Restart();
    const ClipSet& Clips() const { return clips; }

    float speed = 1;
    bool realTime = false;  ///< Plays on during a pause.

private:
    void Set(std::string_view parameter, double value);
    double Value(std::string_view parameter) const;
    const AnimationClip* WantedClip() const;
    void Begin(const AnimationClip* clip);
    void AdvanceClip(float seconds);
    void Fire(std::string_view event);

    ClipSet clips;
    Rig rig;
    std::map<std::string, double, std::less<>> parameters;
    mutable bool parametersChanged = true;
    mutable const AnimationClip* chosen = nullptr;

    const AnimationClip* playing = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    int beginnings = 0;
    float blend = 1;
    bool fresh = true;  ///< Just activated: there is no earlier pose to blend from.
};

}  // namespace engine
