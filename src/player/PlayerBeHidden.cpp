#include "player/PlayerBeHidden.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/Basics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hud/LookAdTipManager.h"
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

engine::Ref<engine::Object> UnderPointer(std::string_view layer) {
    const engine::Ray ray = engine::Camera::Main()->ScreenToRay(Input::PointerPosition());
    const auto hit = engine::Physics::Raycast(ray, kRayLength, layer);
    return hit ? &hit->collider->Owner() : nullptr;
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
    if (peoplePlayer->moveDrop && !peoplePlayer->HasPendingAction()) {
        DragGhost();
    } else if (Input::WasPointerPressed()) {
        DispatchTap();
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
    const auto ghost = peoplePlayer->lastCarryObj;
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
    if (GameData::gameLevel > 0 && IsAnyBoardOpen()) return;
    if (const auto button = UnderPointer(Layers::Button)) WorldButtons::Press(*button, *peoplePlayer);
}
