/*
 * Simulates short-lived pictures on the CPU and lists them for drawing. Playing sets up a debt of
 * particles, and each frame ages and moves the living, drops the expired, then pays the debt by
 * emitting. Stopping only ends emission, so what is alive lives on until it expires or is cleared.
 * Drawing changes no state: it derives size, colour and place from each particle's age and motion.
 */
#include "engine/render/Particles.h"

#include "engine/Random.h"
#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr size_t kMostAlive = 2000;
/// The share of its life over which a particle fades in, so that none pops up.
constexpr float kFadeIn = 0.08f;

// The ends of the range may come in either order.
float Within(Vec2 range) {
    return CosmeticRandom::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

float Around(float reach) {
    return Within({-reach, reach});
}

}  // namespace

void Particles::Bind(Fields& field) {
    Renderer::Bind(field);
    field("sprite", sprite);
    field("playOnEnable", playOnEnable);
    field("rate", rate);
    field("burst", burst);
    field("duration", duration);
    field("life", life);
    field("size", size);
    field("sizeJitter", sizeJitter);
    field("endSize", endSize);
    field("endColor", endColor);
    field("area", area);
    field("direction", direction);
    field("spread", spread);
    field("speed", speed);
    field("gravity", gravity);
    field("spin", spin);
    field("alongVelocity", alongVelocity);
    field("local", local);
    field.State("playing", playing);
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    // One that is already playing is not restarted, as that would owe its burst again.
    if (playOnEnable && !playing) Play();
}

void Particles::OnFrame() {
    Advance(Time::Delta());
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

// Emits nothing itself: the burst is owed and comes out in the next advance. Particles still alive
// from an earlier play stay.
void Particles::Play() {
    playing = true;
    playedFor = 0;
    owed = static_cast<float>(burst);
}

void Particles::Stop() {
    playing = false;
}

void Particles::Clear() {
    alive.clear();
}

bool Particles::IsPlaying() const {
    return playing;
}

void Particles::Advance(float seconds) {
    for (Particle& particle : alive) {
        particle.age += seconds;
        particle.velocity += gravity * (particle.scale * seconds);
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!playing) return;

    // The fraction left over carries to the next step: a rate of 30 over 0.05 seconds owes 1.5, so
    // one is emitted and 0.5 stays. At the cap the debt is still counted down, so no backlog
    // bursts out later.
    for (owed += rate * seconds; owed >= 1; --owed) {
        if (alive.size() < kMostAlive) Emit();
    }
    playedFor += seconds;
    // Without a duration, a burst with no rate ends after this one step, while a steady rate plays
    // on.
    playing = duration > 0 ? playedFor < duration : rate > 0 || burst == 0;
}

void Particles::Emit() {
    const glm::mat2 axes = UprightAxes();
    const float scale = Affine{axes}.Magnification();
    // Scale and axes are taken at birth, so turning or resizing the object later leaves living
    // particles as they are.
    alive.push_back({.birthplace = Position(),
                     .offset = axes * Vec2(Around(area.x / 2), Around(area.y / 2)),
                     .velocity = axes * Affine::Rotate(direction + Around(spread))({Within(speed), 0}),
                     .scale = scale,
                     .width = size * scale * (1 + Around(sizeJitter)),
                     .spin = Within(spin),
                     .rotation = spin == Vec2(0) ? 0 : Around(180),
                     .life = Within(life)});
}

void Particles::Draw(DrawList& list, const View& view) const {
    const Vec2 here = view.ToCanvas(Owner());
    const Color lastColor = endColor.value_or(color.WithAlpha(0));
    const size_t first = list.Shapes().size();
    for (const Particle& particle : alive) {
        const float share = particle.life > 0 ? particle.age / particle.life : 1;
        const float width = particle.width * Lerp(1.f, endSize, share) * view.scale;
        // Local particles move along with the object; the others stay relative to where it was at
        // their birth.
        const Vec2 place = (local ? here : view.ToCanvas(particle.birthplace)) + particle.offset * view.scale;
        // Turns the picture's top towards its travel: a velocity of (0, 1) gives 0 degrees, (1, 0)
        // gives -90.
        const float heading = glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y));
        const Affine placed = Affine::Move(place) * Affine::Rotate(alongVelocity ? heading : particle.rotation);
        const Vec2 half = width / 2 * Vec2(1, sprite ? sprite.Size().y / sprite.Size().x : 1);
        if (!placed.Bounds({-half, half}).Overlaps(view.area)) continue;

        const Color tint = Lerp(color, lastColor, share);
        list.AddImage(sprite, {-half, half}, placed, Faded(tint.WithAlpha(tint.a * std::min(share / kFadeIn, 1.f))));
    }
    // They move and fade every frame: on the ground, such as the rain's splashes, they are drawn over its tiles, which
    // would otherwise be painted again under each of them in every frame.
    list.MarkLively(first);
}

}  // namespace engine
