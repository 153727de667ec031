/*
 * Offers a look at the nest before the turtles are carried, and afterwards the button that lets
 * them go. The trigger picks the button by stage; FinishTheTurtleTask checks the stage again, ends
 * the line at AtHome and has HideTaskManager bring the mother.
 */
#include "quests/mountains/GaoshanTurtleHole.h"

#include "core/SoundUtil.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/TurtleFindMother.h"

using namespace TurtleFindMother;

namespace {

constexpr Phrase kANest{"这像是什么动物的窝", "這像是什麼動物的窩", "It looks like a nest of some animal"};
constexpr Phrase kTheFourth{"作者说“第四只！”", "作者說“第四隻！”", "The author says \"The fourth!\""};

}  // namespace

void GaoshanTurtleHole::Bind(engine::Fields& field) {
    TurtleNestButtons::Bind(field);
    field("lookBtn", lookBtn);
    field("putTurtleBtn", putTurtleBtn);
    field("splash", splash);
    field("splashSound", splashSound);
}

void GaoshanTurtleHole::OnTriggerEnter(engine::Collider& other) {
    // Once the stage is past FourCarried the nest offers no button any more.
    if (!other.HasTag(Tags::Player) || !PlaysHere() || Current() > FourCarried) return;
    ShowButtons(true);
    // Three turtles are enough for this button, though not for the task: FinishTheTurtleTask then
    // only answers with the line about the fourth.
    if (Current() >= ThreeCarried) {
        putTurtleBtn->SetActive(true);
    } else {
        lookBtn->SetActive(true);
    }
}

void GaoshanTurtleHole::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    lookBtn->SetActive(false);
    putTurtleBtn->SetActive(false);
}

void GaoshanTurtleHole::LookDetail() {
    if (Current() < ThreeCarried) Say(kANest, 3);
}

void GaoshanTurtleHole::FinishTheTurtleTask() {
    if (Current() == ThreeCarried) return Say(kTheFourth, 3);
    if (Current() != FourCarried) return;
    RaiseTo(AtHome);
    HandWupingManager& hand = *HandWupingManager::instance;
    hand.RemoveHandThing(Wuping::Turtles4, 1);
    // GetThe4Turtles takes the bundle of three already, so this removes one only if it is still in
    // the bag.
    if (hand.GetHandThingNum(Wuping::Turtles3) > 0) hand.RemoveHandThing(Wuping::Turtles3, 1);
    putTurtleBtn->SetActive(false);
    splash->Play();
    SoundUtil::Play(splashSound);
    // The stage is already AtHome when the manager is told.
    HideTaskManager::instance->SetBigTurtleFirstCome();
}
