#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Small sprites that are born, drift and fade: flames, sparks, rain, splashes. Purely cosmetic. Distances and speeds
/// are along the screen in world units; a Vec2 called a range is a minimum and a maximum.
class Particles : public Renderer {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Draw(DrawList& list, const View& view) const override;

    /// Starts emitting, with the burst.
    void Play();
    /// Stops emitting; those in the air live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;
    /// Lets time pass, as a frame does.
    void Advance(float seconds);

    Sprite sprite;
    bool playOnEnable = true;
    float rate = 10;     ///< Per second.
    int burst = 0;       ///< At once, on Play.
    float duration = 0;  ///< Seconds of emitting; 0 is for ever.
    Vec2 life{1};        ///< Range.
    float size = 0.2f;   ///< Width at birth.
    float sizeJitter = 0.25f;
    float endSize = 1;              ///< As a share of the size at birth.
    std::optional<Color> endColor;  ///< Left out, they keep their colour and fade away.
    Vec2 area{0};                   ///< The box in which they are born.
    float direction = 90;
    float spread = 20;  ///< Degrees to either side.
    Vec2 speed{1};      ///< Range.
    Vec2 gravity{0};
    Vec2 spin{0};                ///< Range, in degrees per second.
    bool alongVelocity = false;  ///< The sprite's up points the way it flies.
    bool local = false;          ///< They move with the object instead of staying behind.

private:
    struct Particle {
        Vec3 birthplace;
        Vec2 offset, velocity;
        float scale;  ///< The object's, at birth.
        float width, spin, rotation, life;
        float age = 0;
    };

    void Emit();

    std::vector<Particle> alive;
    bool playing = false;
    float playedFor = 0;
    float owed = 0;  ///< Particles due and not yet born.
};

}  // namespace engine
