#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Moves the objects below it by keyframe clips, chosen by its parameters (see docs/assets.md). Parameters are game
/// state: any name may be set, reads back at once, is false or 0 until set, and is cleared by deactivation. Clips keep
/// time and fire their events whether or not anything is drawn.
class Animator : public Component {
public:
    /// Fields: `clips`, a path under Animations/; `speed`; `realTime`.
    void Bind(Fields& field) override;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInt(std::string_view parameter, int value);
    int GetInt(std::string_view parameter) const;

    /// The name of the clip that is playing.
    const std::string& Clip() const;
    void Restart();

    float speed = 1;
    bool realTime = false;  ///< Plays on during a pause.
};

}  // namespace engine
