/*
 * Runs a hidden mine from warning to explosion. Entering starts BurnFuse, which fades the mine in
 * for a second and then calls Bomb; leaving earlier stops the fuse and fades it out. Both
 * sequences share countdown, so starting one always stops the other and they never pull the
 * opacity two ways.
 */
#include "world_objects/hazards/DileiWupi.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kFadeInRate = 2, kFadeOutRate = -1;
constexpr float kBlastSeconds = 0.1f;

}  // namespace

void DileiWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("sprites", sprites);
    field("yujingAudio", yujingAudio);
    field.State("playerIn", playerIn);
}

void DileiWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool) {
    TakePlace(pos, scale, tag);
    playerIn = false;
    SetOpacity(0);
    // A roll of 3 or more arms it, about seven times in ten, so a present mine may still stay
    // inactive.
    Owner().SetActive(status == PlaceParam::kPresent && engine::Random::Range(0, 10) >= 3);
}

void DileiWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    playerIn = true;
    SoundUtil::Play(yujingAudio);
    Stop(countdown);
    countdown = Start(BurnFuse());
}

void DileiWupi::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    playerIn = false;
    Stop(countdown);
    countdown = Start(Fade(kFadeOutRate));
}

engine::Sequence DileiWupi::Fade(float perSecond) {
    // The loop lasts a second whatever the rate. At 2 per second the mine is fully visible after
    // half a second, and the rest is time to step off.
    for (float time = 0; time < 1; time += engine::Time::Delta()) {
        co_await engine::NextFrame();
        SetOpacity(opacity + perSecond * engine::Time::Delta());
    }
}

engine::Sequence DileiWupi::BurnFuse() {
    co_await Fade(kFadeInRate);
    Bomb();
}

void DileiWupi::SetOpacity(float value) {
    opacity = glm::clamp(value, 0.f, 1.f);
    for (const auto& sprite : sprites) sprite->color.a = opacity;
}

void DileiWupi::Bomb() {
    engine::InstantiateAt("Prefab/Build/BaozhaObj", Position());
    // This timer is not part of countdown, so leaving now no longer stops the blast. But playerIn
    // is read when the timer fires, so a player who left in that tenth of a second escapes
    // HurtByDilei.
    After(kBlastSeconds, [this] {
        BeHidden();
        if (playerIn) PeoplePlayer::instance->HurtByDilei();
    });
}
