/*
 * Shows the rock pool as the fish line's stage demands and plays the release of the fed fish.
 * LetNormalFishGo takes the carried fish and raises the stage, FishGiveGouyu then waits, and its
 * fishSwim flag lets OnFrame move the released fish until its time runs out.
 */
#include "quests/family/HideTaskGhostFishEnity.h"

#include "animals/BaseAI.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Time.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowManager.h"
#include "quests/family/FamilyQuests.h"
#include "quests/family/HideTaskGhostFishAI.h"

using namespace FamilyQuests;

namespace {

constexpr float kGouyuDelay = 3;
constexpr float kReleasedSwimSpeed = 2;

}  // namespace

void HideTaskGhostFishEnity::Bind(engine::Fields& field) {
    StrangeFishPoolButtons::Bind(field);
    field("ghostFishAI", ghostFishAI);
    field("normalFish", normalFish);
    field("bigGouyu", bigGouyu);
    field("fishSwimTime", fishSwimTime);
    field.State("fishSwim", fishSwim);
}

void HideTaskGhostFishEnity::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    const int stage = FishStageNow();
    Owner().SetActive(stage < BigGouyuTaken);
    if (stage < BigGouyuTaken) {
        // The strange fish swims at stages 0 to 2. It gets the stage after BeActive, which does
        // not set it itself.
        const bool swims = stage < FishCaught;
        ghostFishAI->Owner().SetActive(swims);
        if (swims) {
            ghostFishAI->BeActive(pos);
            ghostFishAI->SetTaskEnd(stage);
        }
        bigGouyu->SetActive(stage == FishReleased);
        // A pool shown again during the swim must not hide the fish that is still on its way.
        if (!fishSwim) normalFish->SetActive(false);
    }
}

void HideTaskGhostFishEnity::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other) && FishStageNow() == FishSated) ShowButtons(true);
}

void HideTaskGhostFishEnity::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) ShowButtons(false);
}

void HideTaskGhostFishEnity::LetNormalFishGo() {
    if (FishStageNow() != FishSated) return;
    HandWupingManager& hand = *HandWupingManager::instance;
    // Every form of the strange fish goes, in whatever number is held, so none is left over after
    // the release.
    for (const Wuping fish : {Wuping::StrangeFish, Wuping::HungryStrangeFish, Wuping::GrayHungryStrangeFish}) {
        if (const int held = hand.GetHandThingNum(fish); held > 0) hand.RemoveHandThing(fish, held);
    }
    ThrowManager::instance->ShowWaterSlash(Position());
    normalFish->SetActive(true);
    // Raised before the wait, so a second press does nothing and a pool shown again in those 3
    // seconds already has the big gogok.
    RaiseFish(FishReleased);
    Start(FishGiveGouyu());
    ShowButtons(false);
}

engine::Sequence HideTaskGhostFishEnity::FishGiveGouyu() {
    co_await engine::Seconds(kGouyuDelay);
    fishSwim = true;
    bigGouyu->SetActive(true);
}

void HideTaskGhostFishEnity::OnFrame() {
    if (!fishSwim) return;
    const float dt = engine::Time::Delta();
    // The speed applies to x and z alike, so the fish leaves diagonally: 0.5 s moves it one unit
    // along each.
    normalFish->SetPosition(normalFish->Position() + engine::Vec3(kReleasedSwimSpeed * dt, 0, kReleasedSwimSpeed * dt));
    fishSwimTime -= dt;
    if (fishSwimTime < 0) {
        normalFish->SetActive(false);
        fishSwim = false;
    }
}
