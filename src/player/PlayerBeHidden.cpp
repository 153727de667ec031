#include "player/PlayerBeHidden.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/Basics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "hud/LookAdTipManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"
#include "player/TreeHidden.h"
#include "player/WorldButtons.h"
#include "progress/TaskManager.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace Input = engine::Input;

namespace {

constexpr float kRayLength = 50;
constexpr engine::Vec3 kTowardsCamera{0, 10, -10};
/// His chest, from his feet: the buttons of what he stands by float about it.
constexpr engine::Vec3 kChest{0, 1, 0};

engine::Ref<engine::Object> UnderPointer(std::string_view layer) {
    const engine::Ray ray = engine::Camera::Main()->ScreenToRay(Input::PointerPosition());
    const auto hit = engine::Physics::Raycast(ray, kRayLength, layer);
    return hit ? &hit->collider->Owner() : nullptr;
}

bool WasUseKeyPressed() {
    return engine::Platform::Kind() == engine::PlatformKind::Linux &&
           (Input::WasKeyPressed(engine::Key::Space) || Input::WasKeyPressed(engine::Key::E));
}

/// Which button a key presses first: in the training the one that its step lets him use, as the lesson refuses or
/// hides the others of its things; then one of the thing nearest to him, the one that he stands at, and of its buttons
/// the one nearest along the screen to his chest. Rows of buttons are moved about to keep clear of him and of each
/// other, so that the row of a thing behind his back floats above his head, and where a button floats says little of
/// whose it is. A button that only explains comes after those that do something.
std::tuple<bool, bool, float, float> Remoteness(const engine::Object& button, engine::Vec3 feet) {
    const engine::Ref<engine::Object> row = button.Parent();
    const engine::Ref<engine::Object> thing = row ? row->Parent() : nullptr;
    const float fromThing =
        thing ? glm::length(engine::Vec2(thing->Position().x - feet.x, thing->Position().z - feet.z)) : 0;
    const float along = glm::length(engine::View{}.Flatten(button.Position() - (feet + kChest)));
    return {!WorldButtons::LessonAsksFor(button), button.name == "LookBtn", fromThing, along};
}

template <class Board>
bool IsOpen(bool Board::*flag) {
    return Board::instance && *Board::instance.*flag;
}

bool IsAnyBoardOpen() {
    return IsOpen(&LookAdTipManager::tipOpen) || IsOpen(&TaskManager::isOpen) || IsOpen(&BuildManager::isOpen) ||
           IsOpen(&StoreWupingManager::isDoingStore);
}

}  // namespace

void PlayerBeHidden::Bind(engine::Fields& field) {
    field("peoplePlayer", peoplePlayer);
    field.State("moveDropThing", moveDropThing);
}

void PlayerBeHidden::OnFrame() {
    if (engine::Time::Scale() == 0) return;
    FadeTreesInFront();
    if (peoplePlayer->Arms().IsPlacing() && !peoplePlayer->Pending().IsAny()) {
        DragGhost();
    } else if (Input::WasPointerPressed()) {
        DispatchTap();
    } else if (WasUseKeyPressed()) {
        PressNearestButton();
    }
}

// In a thicket several crowns lie between him and the camera, so the ray goes on behind each.
void PlayerBeHidden::FadeTreesInFront() {
    constexpr float kPastTheHit = 0.1f;
    const engine::Vec3 direction = engine::Normalized(kTowardsCamera);
    engine::Ref<TreeHidden> last;
    for (float from = 0; from < kRayLength;) {
        const engine::Ray ray{Position() + direction * from, direction};
        const auto hit = engine::Physics::Raycast(ray, kRayLength - from, Layers::Tree);
        if (!hit) return;
        const auto tree = hit->collider->Get<TreeHidden>();
        if (tree && std::exchange(last, tree) != tree) tree->Hidden();
        from += hit->distance + kPastTheHit;
    }
}

void PlayerBeHidden::DragGhost() {
    const auto ghost = peoplePlayer->Arms().Thing();
    if (!ghost || !(Input::IsPointerDown() || Input::WasPointerPressed())) {
        moveDropThing = false;
    } else if (Input::WasPointerPressed()) {
        const auto grabbed = UnderPointer(Layers::DropThing);
        moveDropThing = grabbed && grabbed->IsInside(*ghost);
    } else if (moveDropThing) {
        const engine::Vec3 ground = engine::Camera::Main()->ScreenToGround(Input::PointerPosition());
        ghost->SetPosition({ground.x, 0, ground.z});
    }
}

void PlayerBeHidden::DispatchTap() {
    if (!Level::Rules().lesson && IsAnyBoardOpen()) return;
    if (const auto button = UnderPointer(Layers::Button)) WorldButtons::Press(*button, *peoplePlayer);
}

void PlayerBeHidden::PressNearestButton() {
    if (!Level::Rules().lesson && IsAnyBoardOpen()) return;
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Rect screen{{0, 0}, engine::Screen::Size()};
    // Of the buttons that show, not the bodies of his family, which take a tap but show none.
    engine::Ref<WorldButton> nearest;
    std::tuple<bool, bool, float, float> nearestRemoteness;
    for (const engine::Ref<WorldButton>& button : WorldButton::Pressable()) {
        if (!button || !screen.Contains(camera.WorldToScreen(button->Owner()))) continue;
        const auto remoteness = Remoteness(button->Owner(), Position());
        if (!nearest || remoteness < nearestRemoteness) {
            nearest = button;
            nearestRemoteness = remoteness;
        }
    }
    if (nearest) WorldButtons::Press(nearest->Owner(), *peoplePlayer);
}
