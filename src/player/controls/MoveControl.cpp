/*
 * Turns the stick and the walking keys into steering for one player. Pointer events only record
 * where the finger is and that it is down; OnStep does the steering, so a finger held still keeps
 * him walking. Each step asks in a fixed order: whether he may move, whether he looks into his
 * bag, then the stick, then the keys. OnFrame notes sideways key presses in between, so that a tap
 * shorter than a step is not lost.
 */
#include "player/controls/MoveControl.h"

#include "engine/Basics.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Element.h"
#include "hud/PointTipNewManager.h"
#include "level/MapManager.h"
#include "player/PeoplePlayer.h"
#include "progress/TrainManager.h"

namespace {

// The rate is per second and MoveKnob scales it by the step: with steps of 0.02 s the knob would
// cover a fifth of the remaining way each time.
constexpr float kKnobTravel = 58, kKnobFollowRate = 10;
constexpr float kRestingAlpha = 0.3f, kHeldAlpha = 0.8f;

void DismissTrainingPointer() {
    if (TrainManager::IsAt(TrainStep::GetLeaves)) {
        PointTipNewManager::instance->SetDisable();
    }
}

}  // namespace

void MoveControl::Bind(engine::Fields& field) {
    field("basePointer", basePointer);
    field("movePointer", movePointer);
    field("group", group);
    field.State("isDown", isDown);
}

// Keeps a player already given through SetNpcPlayerMove and falls back to the main one.
void MoveControl::OnStart() {
    if (!peoplePlayer) peoplePlayer = PeoplePlayer::instance;
    SetDown(false);
}

// Lets go of the stick, or it would come back still held after a drop or build had switched it
// off. The knob is centred at once instead of gliding.
void MoveControl::OnDisable() {
    SetDown(false);
    movePointer->SetAnchoredPosition({0, 0});
}

void MoveControl::Active() {
    Owner().SetActive(true);
}

void MoveControl::Disable() {
    Owner().SetActive(false);
}

void MoveControl::SetLazyControl(float waitTime) {
    lazyUntil = engine::Time::Now() + waitTime;
}

void MoveControl::OnPointerDown(const engine::PointerEvent& event) {
    DismissTrainingPointer();
    OnDrag(event);
}

// Stored relative to the base's own origin, which makes the position itself the direction to walk.
void MoveControl::OnDrag(const engine::PointerEvent& event) {
    lastPressPointer = basePointer->ScreenToLocal(event.position);
    SetDown(true);
}

void MoveControl::OnPointerUp(const engine::PointerEvent&) {
    SetDown(false);
}

void MoveControl::SetDown(bool down) {
    isDown = down;
    group->alpha = down ? kHeldAlpha : kRestingAlpha;
}

void MoveControl::OnStep() {
    // Steer(0, 0) is not called here, so the last steering stays in force while the knob goes to
    // rest. The tap is forgotten, or he would turn once the wait is over.
    if (engine::Time::Now() < lazyUntil || !peoplePlayer || !peoplePlayer->Walk().CanMove()) {
        tappedX = 0;
        return MoveKnob({0, 0});
    }
    if (peoplePlayer->Mind().IsLookingIntoBag()) return StopWalking();
    if (isDown && !peoplePlayer->Mind().IsLookingIntoChest()) return Steer(lastPressPointer);

    const engine::Vec2 keys = KeyDirection();
    if (keys == engine::Vec2(0)) {
        // Taken and cleared together, so one tap turns him once. At x = 5 a tap of -1 makes him
        // face the point x = 4, to his left, without a step. While he aims, the tap is dropped.
        const float tapped = std::exchange(tappedX, 0);
        if (tapped != 0 && !peoplePlayer->Aiming().IsAiming()) {
            peoplePlayer->SetPositionFaceRight(peoplePlayer->Position() + engine::Vec3(tapped, 0, 0));
        }
        return StopWalking();
    }
    tappedX = 0;
    DismissTrainingPointer();
    Steer(keys);
}

void MoveControl::OnFrame() {
    if (const float x = KeyDirection().x; x != 0) tappedX = x;
}

// The keys are read first, so the search through the interface in CouldBeHeld runs only while one
// is pressed.
engine::Vec2 MoveControl::KeyDirection() {
    if (engine::Platform::Kind() != engine::PlatformKind::Linux) return engine::Vec2(0);
    const engine::Vec2 keys = engine::Input::MoveAxes();
    return keys != engine::Vec2(0) && CouldBeHeld() ? keys : engine::Vec2(0);
}

bool MoveControl::CouldBeHeld() {
    // Asked at most once a frame: it goes through all that the interface shows.
    if (const std::int64_t frame = engine::Time::FrameNumber(); std::exchange(heldAskedIn, frame) != frame) {
        // The object in front may be the stick itself or a part of it. Anything else there, or
        // nothing at all, means that the keys do not steer.
        const engine::Ref<engine::Object> front = engine::Element::At(basePointer->ScreenRect().Center());
        couldBeHeld = front && (&*front == &Owner() || front->IsInside(Owner()));
    }
    return couldBeHeld;
}

void MoveControl::Steer(engine::Vec2 movePos) {
    peoplePlayer->Walk().Steer(movePos.x, movePos.y);
    MapManager::instance->SetMyPosIconRotation(movePos.x, movePos.y);
    MoveKnob(movePos);
}

void MoveControl::StopWalking() {
    PeoplePlayer& player = *peoplePlayer;
    MoveKnob({0, 0});
    // A timed action walks the player to its place by the same input.
    if (player.Pending().IsAny()) return;
    // Sent to idle only if he was being steered, so a player who stands and does something else is
    // not interrupted at every step.
    if (player.Walk().IsSteered()) {
        player.ToIdle();
        player.Walk().Steer(0, 0);
        // With no direction left, the map icon points the way he faces: 1 for right, -1 for left.
        MapManager::instance->SetMyPosIconRotation(player.Walk().GetFaceRight() ? 1 : -1, 0);
    }
}

// Only the direction counts, so a slight push and a far one both send the knob to the full 58.
void MoveControl::MoveKnob(engine::Vec2 direction) {
    const engine::Vec2 goal = kKnobTravel * engine::Normalized(direction);
    movePointer->SetAnchoredPosition(
        engine::Lerp(movePointer->AnchoredPosition(), goal, kKnobFollowRate * engine::Time::kStep));
}
