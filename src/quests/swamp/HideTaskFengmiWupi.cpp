/*
 * Flies the swarm to the stone and back on three timers, then tells the hive that honey is ready.
 * The timers only switch flags; OnStep does the moving.
 */
#include "quests/swamp/HideTaskFengmiWupi.h"

#include "engine/Basics.h"
#include "quests/swamp/HideTaskFengcaoEnity.h"
#include "quests/swamp/HideTaskFengmiStoneEnity.h"

namespace {

constexpr float kSwarmSpeed = 3;
// Counted from the moment the flowers lie on the stone.
constexpr float kSwarmLeaves = 1, kSwarmTurns = 4, kHoneyReady = 7;

}  // namespace

void HideTaskFengmiWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("mifengs", mifengs);
    field("fengcao", fengcao);
    field("fengmiStone", fengmiStone);
}

void HideTaskFengmiWupi::OnStep() {
    if (!mifengGo) return;
    // Home is the hive's own origin. The stone is about 3.55 units from it, so at speed 3 a flight
    // takes about 1.2 seconds, well within the gaps between the timers.
    const engine::Vec3 target = mifengToTarget ? mifengLocalTarget : engine::Vec3(0);
    mifengs->SetLocalPosition(
        engine::MoveTowards(mifengs->LocalPosition(), target, kSwarmSpeed * engine::Time::Delta()));
}

void HideTaskFengmiWupi::SetMifengGo() {
    After(kSwarmLeaves, [this] {
        mifengGo = true;
        mifengToTarget = true;
    });
    After(kSwarmTurns, [this] {
        mifengToTarget = false;
        fengmiStone->HideFollow();
    });
    After(kHoneyReady, [this] {
        mifengGo = false;
        mifengToTarget = false;
        fengcao->FengmiCome();
    });
}
