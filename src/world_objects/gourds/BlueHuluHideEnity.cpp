/*
 * Leads the player on a chase: Init makes the first hop, each touch makes another, and the touch
 * at the last place reports to the gourd and destroys this object.
 */
#include "world_objects/gourds/BlueHuluHideEnity.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "player/PeoplePlayer.h"
#include "world_objects/gourds/BlueHulu.h"

namespace {

constexpr int kHops = 7;

}  // namespace

const engine::Vec3 BlueHuluHideEnity::hidePos[10] = {
    {-70.254f, 0, -16.746f}, {-69.118f, 0, -21.597f}, {-63.66f, 0, -20.82f},  {-47.361f, 0, 0.925f},
    {-64.914f, 0, -0.534f},  {-86.16f, 0, -2.15f},    {-59.977f, 0, -30.05f}, {-69.544f, 0, -32.961f},
    {-83.478f, 0, -39.929f}, {-93.078f, 0, -20.963f},
};

void BlueHuluHideEnity::Bind(engine::Fields& field) {
    field("blueHuluHideSound", blueHuluHideSound);
    field.State("count", count);
}

void BlueHuluHideEnity::Init(engine::Ref<BlueHulu> gourd, engine::Vec3 lastPoint) {
    blueHulu = gourd;
    lastHidePoint_x = lastPoint.x;
    lastHidePoint_y = lastPoint.y;
    lastHidePoint_z = lastPoint.z;
    hideCountLeng = std::ssize(hidePos);
    Hide();
}

void BlueHuluHideEnity::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    if (!willEnd) {
        Hide();
    } else if (blueHulu) {
        blueHulu->TryDoing();
        Owner().Destroy();
    }
}

void BlueHuluHideEnity::Hide() {
    // Six hops go round the ring and the seventh goes to the last place.
    if (++count < kHops) {
        // The step is 1 to 3, so it never stays put, and one subtraction is enough to wrap: place
        // 8 plus 3 is 11, which becomes 1.
        startOrd += engine::Random::Range(1, 4);
        if (startOrd >= hideCountLeng) startOrd -= hideCountLeng;
        Owner().SetPosition(hidePos[startOrd]);
    } else {
        willEnd = true;
        Owner().SetPosition({lastHidePoint_x, lastHidePoint_y, lastHidePoint_z});
    }
    // Compared after the move, so that it is mirrored by its new side of the player.
    Owner().SetScale({Position().x > PeoplePlayer::instance->Position().x ? 1 : -1, 1, 1});
    SoundUtil::Play(blueHuluHideSound);
}
