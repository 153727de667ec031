#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Small sprites that are born, drift and fade: flames, sparks, rain, splashes. Purely cosmetic. Distances and speeds
/// are along the screen in world units; a Vec2 called a range is a minimum and a maximum.
class Particles : public Renderer {
public:
    void Bind(Fields& field) override;

    /// Starts emitting, with the burst.
    void Play();
    /// Stops emitting; those in the air live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    Sprite sprite;
    bool playOnEnable = true;
    float rate = 10;     ///< Per second.
    int burst = 0;       ///< At once, on Play.
    float duration = 0;  ///< Seconds of emitting; 0 is for ever.
    Vec2 life{1};        ///< Range.
    float size = 0.2f;   ///< Width at birth.
    float sizeJitter = 0.25f;
    float endSize = 1;  ///< As a share of the size at birth.
    Color endColor = kWhite.WithAlpha(0);
    Vec2 area{0};  ///< The box in which they are born.
    float direction = 90;
    float spread = 20;  ///< Degrees to either side.
    Vec2 speed{1};      ///< Range.
    Vec2 gravity{0};
    Vec2 spin{0};                ///< Range, in degrees per second.
    bool alongVelocity = false;  ///< The sprite's up points the way it flies.
    bool local = false;          ///< They move with the object instead of staying behind.
};

}  // namespace engine
