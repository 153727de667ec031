/*
 * Plays its sound at the start and destroys its own object a second later.
 */
#include "world_objects/fire/FireBaozhaEnity.h"

#include "core/SoundUtil.h"
#include "engine/scene/Object.h"

void FireBaozhaEnity::OnStart() {
    constexpr float kSeconds = 1;
    SoundUtil::Play(Get<engine::AudioSource>());
    After(kSeconds, [this] { Owner().Destroy(); });
}
