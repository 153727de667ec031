/*
 * Turns pointer events into a pushed-in look and a click. Presses, drags and releases go through
 * SetHeld, which notes when the spring back ends, and Depth works out the look from that.
 */
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Placement.h"

namespace engine {
namespace {

/// Long enough that the quickest tap is seen.
constexpr float kSpringBackSeconds = 0.1f;

}  // namespace

void Button::Bind(Fields& field) {
    field("interactable", interactable);
    field("quiet", quiet);
    field("confirms", confirms);
    field("cancels", cancels);
    // Set before the field is bound, so that a template's own sound can replace it; inspecting
    // must not overwrite the present one.
    if (!field.IsInspecting()) sound = Audio::ButtonClip();
    field("sound", sound);
}

void Button::SetAction(Component& newListener, std::function<void()> newAction) {
    listener = newListener;
    action = std::move(newAction);
}

void Button::OnPointerDown(const PointerEvent&) {
    SetHeld(interactable);
}

void Button::OnDrag(const PointerEvent& event) {
    // Sliding off lets go, and sliding back presses it again.
    SetHeld(interactable && Placement::Of(Owner()).Contains(event.position));
}

void Button::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Button::OnClick(const PointerEvent&) {
    if (!interactable) return;
    if (!quiet) Audio::PlayOnce(sound);
    // A copy, because the action may replace itself.
    if (listener && action) listener->Guarded(std::function(action));
}

float Button::Depth() const {
    // Real time, so it also springs back during a pause: 0.05 s after the release the depth is
    // 0.5.
    return held ? 1 : std::max(0.f, static_cast<float>(springsBackUntil - Time::RealNow()) / kSpringBackSeconds);
}

void Button::SetHeld(bool value) {
    if (held && !value) springsBackUntil = Time::RealNow() + kSpringBackSeconds;
    held = value;
}

}  // namespace engine
