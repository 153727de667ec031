#pragma once

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(TweenStyle, Once, Loop, PingPong);
NAMED_ENUM(Easing, Linear, Smooth, Out, Overshoot);

/// Eases one property of its object, in the world or the interface, between two values.
class Tween : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnFrame() override;

    /// From the beginning.
    void Play();
    /// Back towards the beginning from where it is.
    void PlayReverse();
    /// Leaves the property where it is.
    void Stop();
    /// Stops, and puts the property at its first value.
    void Rewind();
    bool IsPlaying() const;

    float duration = 0.3f;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Easing easing = Easing::Smooth;
    bool playOnEnable = true;
    bool realTime = false;  ///< Plays on during a pause.

protected:
    virtual void Apply(float share) = 0;

private:
    float Share() const;

    float progress = 0;  ///< From 1 to 2 a ping-pong is on its way back.
    int direction = 0;
    float delayLeft = 0;
};

class ScaleTween : public Tween {
public:
    void Bind(Fields& field) override;

    Vec3 from{0}, to{1};

private:
    void Apply(float share) override;
};

class RotationTween : public Tween {
public:
    void Bind(Fields& field) override;

    float from = 0, to = 360;

private:
    void Apply(float share) override;
};

/// Moves its object between two local positions.
class PositionTween : public Tween {
public:
    void Bind(Fields& field) override;

    Vec3 from{0}, to{0};

private:
    void Apply(float share) override;
};

}  // namespace engine
