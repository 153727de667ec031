/*
 * Decides what comes of a fish that touches the player's line. OnTriggerEnter admits a fish's
 * solid body while the line is cast and this spot is its hook, then starts FishingCatchIt, which
 * stops the fish, waits a second and draws the outcome. Caught or not, the fishing action ends and
 * the tool is cut. The water areas fill lastWaterHashCode from outside.
 */
#include "level/water/FishingEnter.h"

#include "animals/BaseAI.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "level/LevelNumbers.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowManager.h"
#include "player/tools/ToolManager.h"

namespace {

constexpr int kCatchPercent = 65, kPerfectIslandBonus = 15;

}  // namespace

void FishingEnter::Bind(engine::Fields& field) {
    field.State("canFishing", CanFishing());
    field.State("addLucky", addLucky);
}

void FishingEnter::OnCreate() {
    if (Level::IsPerfect(Level::kIsland)) addLucky = kPerfectIslandBonus;
}

/// A spot that is switched off leaves its waters without a word, and enters them anew when it is switched on.
void FishingEnter::OnDisable() {
    lastWaterHashCode.clear();
}

void FishingEnter::StartFishing() {
    ThrowManager::instance->ShowWaterSlash(Position());
}

void FishingEnter::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Fish) || other.IsTrigger() || !PeoplePlayer::instance->Line().IsCasting()) return;
    // The partner's avatar carries a spot too, whose fish are the partner's.
    if (PeoplePlayer::instance->Line().Hook() == this) Start(FishingCatchIt(other.Get<BaseAI>()));
}

engine::Sequence FishingEnter::FishingCatchIt(engine::Ref<BaseAI> fish) {
    fish->StopMove();
    co_await engine::Seconds(1);

    // The draw runs from 0 to 99, so the chance is 65 in 100, or 80 with the bonus of a perfect
    // island.
    const bool isCaught = engine::Random::Range(0, 100) < kCatchPercent + addLucky;
    // The fish may be gone after the second's wait; it then counts as let go, whatever the draw
    // was.
    if (fish && isCaught) {
        if (!fish->IsDead()) fish->BeDie(DieType::Fishing);
        fish->BeCatch();
    } else {
        if (fish) fish->BeDanger();
        LookTextManager::instance->ShowLookText(LangKey::FishingLetItGo);
    }

    PeoplePlayer::instance->EndFishingAction();
    ToolManager& tools = *ToolManager::instance;
    tools.toolFish->CutFishing();
    // This has to follow CutFishing, so that the test sees the num which this try leaves.
    if (tools.toolFish->num <= 0) tools.Switch(HandThing::None);
}
