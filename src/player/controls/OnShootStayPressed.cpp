/*
 * Follows one finger from aiming to the throw. A press starts the aim through the action tail,
 * dragging moves it and turns the arrow, and letting go either throws or cancels. frozenShoot is
 * set with the throw; a press made while it holds is kept in heldBackPress, and OnStep starts the
 * aim from it once the flag is cleared.
 */
#include "player/controls/OnShootStayPressed.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/tools/ToolManager.h"
#include "player/tools/ToolSound.h"

namespace {

// Guards against a throw by a mere tap: let go after 0.2 s, about 0.1 is left in downTime and the
// aim is cancelled.
constexpr float kLeastAimSeconds = 0.3f;
constexpr float kCalledOffSeconds = 1.5f;
constexpr Phrase kCalledOff{"取消投掷", "取消投擲", "Throw cancelled"};

bool IsThrowable(HandThing id) {
    return id == HandThing::Stone || id == HandThing::Fork || id == HandThing::Bow || id == HandThing::Firecracker;
}

}  // namespace

void OnShootStayPressed::Bind(engine::Fields& field) {
    field("rect", rect);
    field("moveArrow", moveArrow);
    field.State("isDown", isDown);
    field.State("frozenShoot", frozenShoot);
}

void OnShootStayPressed::OnEnable() {
    moveArrow->SetActive(false);
    isDown = frozenShoot = false;
    heldBackPress.reset();
}

// An actionTail set on this object goes before the player's own.
PeopleActionTail& OnShootStayPressed::Tail() {
    return actionTail ? *actionTail : *PeoplePlayer::instance->ActionTail();
}

void OnShootStayPressed::OnStep() {
    // Emptied before the aim begins, so a press that ReadyShoot refuses is not tried again at
    // every step.
    if (heldBackPress && !frozenShoot) BeginAim(*std::exchange(heldBackPress, std::nullopt));
    if (isDown) downTime -= engine::Time::kStep;
}

void OnShootStayPressed::OnPointerDown(const engine::PointerEvent& event) {
    if (PeoplePlayer::instance->Pending().IsAny() || PeoplePlayer::instance->Condition().HasCollapsed()) return;
    if (frozenShoot) {
        heldBackPress = event.position;
    } else if (!isDown) {
        BeginAim(event.position);
    }
}

void OnShootStayPressed::BeginAim(engine::Vec2 screenPoint) {
    const engine::Vec2 aim = rect->ScreenToLocal(screenPoint);
    // Comes before any change, so a refused aim leaves the arrow, the camera and the player as
    // they were.
    if (!Tail().ReadyShoot(aim.x, aim.y)) return;
    isDown = true;
    downTime = kLeastAimSeconds;
    ShowArrow(aim);
    CameraMove::instance->isShooting = true;
    PeoplePlayer::instance->ToReadyShoot();
    if (ToolManager::instance->toolId == HandThing::Bow) PeoplePlayer::instance->ToolSounds().PlayGongStartAudio();
}

void OnShootStayPressed::OnDrag(const engine::PointerEvent& event) {
    // A waiting press follows the finger, so the aim will start where the finger is by then.
    if (heldBackPress) heldBackPress = event.position;
    if (!isDown) return;
    const engine::Vec2 aim = rect->ScreenToLocal(event.position);
    if (!Tail().MoveShoot(aim.x, aim.y)) return CallOff();
    ShowArrow(aim);
}

void OnShootStayPressed::ShowArrow(engine::Vec2 aim) {
    // The angle is counted from straight up: an aim of (1, 1) gives 45 - 90 = -45 degrees, and
    // (-1, 1) gives 45.
    moveArrow->SetRotation(aim.x == 0 ? 0 : glm::degrees(std::atan2(aim.y, aim.x)) - 90);
    moveArrow->SetActive(true);
}

void OnShootStayPressed::OnPointerExit(const engine::PointerEvent&) {
    heldBackPress.reset();
    if (isDown) CallOff();
}

void OnShootStayPressed::OnPointerUp(const engine::PointerEvent&) {
    // A press let go while still waiting must not begin an aim with no finger down.
    heldBackPress.reset();
    if (!isDown) return;
    const HandThing tool = ToolManager::instance->toolId;
    if (downTime > 0 || !IsThrowable(tool)) return CancelAim();

    isDown = false;
    // Set before ToThrow, so that a new press waits from the moment the throw starts.
    frozenShoot = true;
    moveArrow->SetActive(false);
    CameraMove::instance->ResetCameraLate();
    PeoplePlayer::instance->ToThrow(tool);
}

/// The finger went too far: he says so, or the player would wait for a throw.
void OnShootStayPressed::CallOff() {
    CancelAim();
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kCalledOff), kCalledOffSeconds);
}

// Leaves frozenShoot alone: nothing was thrown, so the next press can aim at once.
void OnShootStayPressed::CancelAim() {
    isDown = false;
    moveArrow->SetActive(false);
    PeoplePlayer::instance->CancelAim();
}
