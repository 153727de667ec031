/*
 * Starts a one-second glide away from a wading player and refuses a new push until it ends.
 */
#include "world_objects/scenery/Drift.h"

#include "engine/Basics.h"
#include "player/PeoplePlayer.h"

namespace {

constexpr float kPushSpeed = 0.5f;

}  // namespace

void Drift::PushFromPlayer(engine::Component& floater) {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    if (drifting || !player.Water().IsWading()) return;
    // Height is dropped, so the push stays level whatever the difference in height.
    const engine::Vec3 away = (floater.Position() - player.Position()) * engine::Vec3(1, 0, 1);
    // A player right on it pushes it nowhere.
    if (away == engine::Vec3(0)) return;
    floater.Start(Glide(floater.Owner(), engine::Normalized(away) * kPushSpeed));
}

engine::Sequence Drift::Glide(engine::Ref<engine::Object> floater, engine::Vec3 velocity) {
    drifting = true;
    for (float left = 1; left > 0; left -= engine::Time::Delta()) {
        // The speed falls evenly from 0.5 to 0 over the second, so a floater travels about 0.25 in
        // all.
        floater->Translate(velocity * engine::Time::Delta() * left);
        co_await engine::NextFrame();
    }
    drifting = false;
}
