/*
 * Poses a set of objects from a clip. Show samples the tracks into each part's wanted pose, blends
 * it with the remembered one, and writes to the object only what differs from the pose already
 * shown. Fades are handled apart, for all parts together, because the parts' renderers can
 * overlap. Poses are relative to the rest values taken in the constructor.
 */
#include "engine/animation/Rig.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {

Rig::Rig(Object& root, const ClipSet& clips) {
    for (const std::string& target : clips.Targets()) {
        const Ref<Object> object = target == "." ? Ref<Object>(root) : root.Find(target);
        // A target that isn't found still gets an empty part, because tracks refer to parts by
        // index.
        parts.push_back(object ? Part{object, {}, object->LocalPosition(), object->Scale(), object->Rotation()}
                               : Part{});
    }
}

void Rig::BeginBlend() {
    for (Part& part : parts) part.earlier = part.shown;
}

void Rig::Show(const AnimationClip* clip, float seconds, float blend) {
    // Starting from the resting pose brings back whatever the last clip changed and this one
    // doesn't.
    for (Part& part : parts) part.wanted = {};
    if (clip) {
        for (const AnimationClip::Track& track : clip->tracks) {
            if (Part& part = parts[track.target]; part.object) part.wanted.Sample(track, seconds);
        }
    }
    bool fadesChanged = false;
    for (Part& part : parts) {
        if (!part.object) continue;
        if (blend < 1) part.wanted.BlendFrom(part.earlier, blend);
        fadesChanged |= part.wanted.alpha != part.shown.alpha;
        part.Apply();
    }
    if (fadesChanged) ApplyFades();
}

void Rig::ApplyFades() {
    for (Part& part : parts) {
        // Renderers are collected when a part first leaves full alpha, so a part that never fades
        // costs no search.
        const bool firstFade = part.object && part.shown.alpha != 1 && part.renderers.empty();
        if (firstFade) part.renderers = part.object->GetAllInChildren<Renderer>();
        std::erase_if(part.renderers, [](Ref<Renderer> renderer) { return !renderer; });
        // All are reset before the next loop multiplies, or fades would build up from call to
        // call. Nested parts at 0.5 each give 0.25.
        for (const Ref<Renderer> renderer : part.renderers) renderer->fade = 1;
    }
    // One part may lie inside another, and then both fade it.
    for (const Part& part : parts) {
        for (const Ref<Renderer> renderer : part.renderers) renderer->fade *= part.shown.alpha;
    }
}

void Rig::Part::Apply() {
    const Pose before = std::exchange(shown, wanted);
    if (shown.offset != before.offset) object->SetLocalPosition(restPosition + Vec3(shown.offset, 0));
    if (shown.rotation != before.rotation) object->SetRotation(restRotation + shown.rotation);
    if (shown.scale != before.scale) object->SetScale(restScale * Vec3(shown.scale, 1));
    if (shown.visible == before.visible) return;
    // Scripts show and hide parts too, so rest is however the clip found it.
    if (!before.visible) restVisible = object->IsActiveSelf();
    // When no track sets visibility any longer, the object goes back to the state saved above.
    object->SetActive(shown.visible.value_or(restVisible));
}

void Rig::Pose::Sample(const AnimationClip::Track& track, float seconds) {
    const float value = track.curve.At(seconds);
    switch (track.channel) {
        case Channel::x: offset.x = value; break;
        case Channel::y: offset.y = value; break;
        case Channel::rotation: rotation = value; break;
        case Channel::scale: scale *= value; break;
        case Channel::scaleX: scale.x *= value; break;
        case Channel::scaleY: scale.y *= value; break;
        case Channel::alpha: alpha = value; break;
        case Channel::visible: visible = track.curve.StepAt(seconds) != 0; break;
    }
}

void Rig::Pose::BlendFrom(const Pose& from, float share) {
    offset = Lerp(from.offset, offset, share);
    scale = Lerp(from.scale, scale, share);
    // Turns the short way round: from 350 to 10 the remainder is -20, so a share of 0.25 gives -5,
    // which is 355.
    rotation += std::remainder(from.rotation - rotation, 360.f) * (1 - share);
    // Visibility can't be mixed, so the new pose's value holds from the start of a blend.
    alpha = Lerp(from.alpha, alpha, share);
}

}  // namespace engine
