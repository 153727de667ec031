/*
 * Picks a clip from the parameters, advances its time, fires its events and hands the pose to the
 * rig. Setters only mark the parameters as changed; WantedClip chooses again when next asked, and
 * OnLateFrame begins the clip if it differs from the one playing. Begin is the one place where
 * playback starts afresh, and its counter lets AdvanceClip notice that a listener restarted or
 * replaced the clip under it.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.1f;

}  // namespace

void Animator::Bind(Fields& field) {
    field("clips", clips);
    field("speed", speed);
    field("realTime", realTime);
    field.State("clip", Clip());
    for (const auto& [name, value] : parameters) field.State(name, value);
}

void Animator::OnCreate() {
    rig = Rig(Owner(), clips);
}

void Animator::OnLateFrame() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (const AnimationClip* wanted = WantedClip(); wanted != playing) Begin(wanted);
    // Frames of 0.02 s add 0.2 each, so a blend takes about five, whatever the clip's speed.
    blend = std::min(blend + seconds / kBlendSeconds, 1.f);
    if (playing) AdvanceClip(seconds * std::max(speed, 0.f));
    // Asked again here because a listener may have stopped this component while the clip advanced.
    if (IsRunning()) rig.Show(playing, time, blend);
}

void Animator::OnDisable() {
    // Switching off the component alone keeps its parameters and clip; only an inactive owner
    // clears them.
    if (Owner().IsActive()) return;
    parameters.clear();
    parametersChanged = true;
    Begin(nullptr);
    // Must come after Begin, which uses the flag up.
    fresh = true;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Set(parameter, value);
}

bool Animator::GetBool(std::string_view parameter) const {
    return Value(parameter) != 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    Set(parameter, value);
}

float Animator::GetFloat(std::string_view parameter) const {
    return static_cast<float>(Value(parameter));
}

void Animator::SetInt(std::string_view parameter, int value) {
    Set(parameter, value);
}

int Animator::GetInt(std::string_view parameter) const {
    return static_cast<int>(Value(parameter));
}

const std::string& Animator::Clip() const {
    static const std::string none;
    const AnimationClip* clip = WantedClip();
    return clip ? clip->name : none;
}

void Animator::Restart() {
    Begin(playing);
}

void Animator::Set(std::string_view parameter, double value) {
    // An unset name reads as 0, so setting it to 0 stores nothing and causes no new choice.
    if (Value(parameter) == value) return;
    parameters.insert_or_assign(std::string(parameter), value);
    parametersChanged = true;
}

double Animator::Value(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

const AnimationClip* Animator::WantedClip() const {
    // The flag is cleared only when there are clips to choose from; otherwise the last choice
    // stands.
    if (!clips || !std::exchange(parametersChanged, false)) return chosen;
    const auto holds = [&](const AnimationClip::Condition& condition) {
        return condition.compare(Value(condition.parameter), condition.limit);
    };
    // The first clip whose conditions all hold wins, so order matters; one without conditions
    // matches whenever it is reached.
    const auto found = std::ranges::find_if(
        clips.Clips(), [&](const AnimationClip& clip) { return std::ranges::all_of(clip.conditions, holds); });
    return chosen = found == clips.Clips().end() ? nullptr : &*found;
}

void Animator::Begin(const AnimationClip* clip) {
    playing = clip;
    time = 0;
    nextEvent = 0;
    ++beginnings;
    blend = std::exchange(fresh, false) ? 1 : 0;
    rig.BeginBlend();
}

void Animator::AdvanceClip(float seconds) {
    const AnimationClip& clip = *playing;
    const int beginning = beginnings;
    time += seconds;
    while (true) {
        while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= time) {
            // The index moves on before the listener runs, so a Restart from there can set it back
            // to 0.
            Fire(clip.events[nextEvent++].name);
            // A listener may have ended the clip, and its later events with it.
            if (beginnings != beginning || WantedClip() != playing) return;
        }
        // With length 1, 0.9 + 0.3 first fires the events up to the end, then goes on at 0.2 and
        // fires those up to there. A long frame may go round several times.
        if (!clip.loops || time < clip.length) break;
        time -= clip.length;
        nextEvent = 0;
    }
    time = std::min(time, clip.length);
}

void Animator::Fire(std::string_view event) {
    // Goes by index and asks for the size each time, since a listener may add components to the
    // owner.
    for (size_t i = 0; i < Owner().Components().size(); ++i) {
        Component& listener = *Owner().Components()[i];
        if (listener.IsRunning()) listener.Guarded([&] { listener.OnAnimationEvent(event); });
    }
}

}  // namespace engine
