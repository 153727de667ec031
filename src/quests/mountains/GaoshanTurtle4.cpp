/*
 * Shows the fourth little turtle at the one stage ThreeCarried and hands it over when the player
 * takes it. BeShow, the trigger and GetThe4Turtles each read the stage afresh, so they keep no
 * state of their own.
 */
#include "quests/mountains/GaoshanTurtle4.h"

#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/mountains/TurtleFindMother.h"

using namespace TurtleFindMother;

void GaoshanTurtle4::Bind(engine::Fields& field) {
    FourthTurtleButtons::Bind(field);
    field("wugui", wugui);
}

void GaoshanTurtle4::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    // What the base class has left switched off stays off, whatever the stage.
    if (!Owner().IsActiveSelf()) return;
    const bool shown = PlaysHere() && Current() == ThreeCarried;
    Owner().SetActive(shown);
    if (shown) wugui->SetBool("DoIdle", true);
}

void GaoshanTurtle4::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && Current() == ThreeCarried) ShowButtons(true);
}

void GaoshanTurtle4::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void GaoshanTurtle4::GetThe4Turtles() {
    // A press at any other stage gives nothing.
    if (Current() != ThreeCarried) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    hand.AddHandThing(Wuping::Turtles4, 1);
    LookDetailNewManager::instance->GetOneWuping(Wuping::Turtles4, 1);
    RaiseTo(FourCarried);
    // The bundle of three is swapped for the bundle of four, so both are not carried on.
    hand.RemoveHandThing(Wuping::Turtles3, 1);
    Owner().SetActive(false);
}
